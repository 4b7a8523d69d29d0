"""The carbonation item of the typical run in NumPy, for the evaluator's benchmark: the same
formulas over the grid cover 11..10010 mm x t 1..100 years as arrays, written with
np.savetxt. Its output is compared byte for byte with the evaluator's."""
import sys

import numpy as np

carb_remain = 10
gamma_i, gamma_cb, gamma_c, beta_e = 1.0, 1.15, 1.0, 1.0
gamma_p, a, b = 1.1, -3.57, 9.0
water, opc, fly_ash, slag = 165.0, 300.0, 0.0, 0.0
fck, a_s, b_s, variation_v = 24.0, -14.6, 24.5, 10.0

cover, t = np.meshgrid(np.arange(11, 10011), np.arange(1, 101), indexing="ij")
cover, t = cover.ravel(), t.ravel()
y_lim = (cover - carb_remain).astype(np.float64)
y_d = y_lim / gamma_i
alpha_d = y_d / (np.sqrt(t.astype(np.float64)) * gamma_cb)
alpha_k = alpha_d / (gamma_c * beta_e)
gamma_p_strength = 1.0 / (1.0 - variation_v * 0.01645)
wb = water / (fly_ash + slag + opc)
fcp = b_s / wb + a_s
alpha_p = (water * b) / (slag * 0.7 + opc) + a
verdict = np.where(gamma_p * alpha_p > alpha_k, "NG", "OK")
n = cover.size
const = lambda v: np.full(n, v)
columns = [cover, t, alpha_d, alpha_k, const(alpha_p), verdict, const(float(carb_remain)), y_lim,
           y_d, const(gamma_i), const(gamma_cb), const(gamma_c), const(gamma_p), const(wb),
           const(fck), const(fcp), np.where(fck * gamma_p_strength > fcp, "NG", "OK")] + [
           const(v) for v in (water, opc, fly_ash, slag, variation_v, gamma_p_strength, a_s, b_s)]
table = np.empty((n, len(columns)), dtype=object)
for i, c in enumerate(columns):
    table[:, i] = c
fmt = ("%d,%d,%3.2f,%3.2f,%3.2f,%s,%.1f,%4.2f,%4.2f,%.1f,%3.2f,%3.2f,1.0,%3.2f,%3.2f,%3.2f,"
       "%3.2f,%s," + "%3.2f," * 8)
header = ("cover,designLife,alphaD,alphaK,alphaP,verdictCarbonation,carbRemain,yLim,yD,gammaI,"
          "gammaCb,gammaC,betaE,gammaPCarb,wbRatio,fck,fcp,verdictStrength,massWater,massOpc,"
          "massFlyAsh,massSlag,variationV,gammaPStrength,coefAStrength,coefBStrength,message")
with open(sys.argv[1], "w", newline="") as out:
    np.savetxt(out, table, fmt=fmt, delimiter="", newline="\r\n", header=header, comments="")
