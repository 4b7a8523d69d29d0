// The carbonation item of the typical run written out as a plain loop, for the evaluator's
// benchmark: the same formulas in the same order of operations as the steps, over the grid
// cover 11..10010 mm x t 1..100 years, the CSV rows written with std::to_chars. Its output is
// compared byte for byte with the evaluator's.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// One field of the row and the comma after it.
void field(std::string& out, double v, int precision, int width = 0) {
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, precision);
    for (int pad = width - static_cast<int>(end - buffer); pad > 0; --pad) {
        out += ' ';
    }
    out.append(buffer, end);
    out += ',';
}

void field(std::string& out, long v) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
    out += ',';
}

} // namespace

int main(int argc, char** argv) {
    std::FILE* file = argc > 1 ? std::fopen(argv[1], "wb") : stdout;
    // The example's inputs.
    const int carbRemain = 10;
    const double gammaI = 1.0, gammaCb = 1.15, gammaC = 1.0, betaE = 1.0;
    const double gammaP = 1.1, a = -3.57, b = 9.0;
    const double water = 165.0, opc = 300.0, flyAsh = 0.0, slag = 0.0;
    const double fck = 24.0, aS = -14.6, bS = 24.5, variationV = 10.0;
    std::string out =
        "cover,designLife,alphaD,alphaK,alphaP,verdictCarbonation,carbRemain,yLim,yD,gammaI,"
        "gammaCb,gammaC,betaE,gammaPCarb,wbRatio,fck,fcp,verdictStrength,massWater,massOpc,"
        "massFlyAsh,massSlag,variationV,gammaPStrength,coefAStrength,coefBStrength,message\r\n";
    for (int cover = 11; cover <= 10010; ++cover) {
        for (int t = 1; t <= 100; ++t) {
            const double yLim = static_cast<double>(cover - carbRemain);
            const double yD = yLim / gammaI;
            const double alphaD = yD / (std::sqrt(static_cast<double>(t)) * gammaCb);
            const double alphaK = alphaD / (gammaC * betaE);
            const double gammaPStrength = 1.0 / (1.0 - variationV * 0.01645);
            const double wb = water / (flyAsh + slag + opc);
            const double fcp = bS / wb + aS;
            const double alphaP = (water * b) / (slag * 0.7 + opc) + a;
            field(out, long{cover});
            field(out, long{t});
            for (double v : {alphaD, alphaK, alphaP}) {
                field(out, v, 2, 3);
            }
            out += gammaP * alphaP > alphaK ? "NG," : "OK,";
            field(out, carbRemain, 1);
            for (double v : {yLim, yD}) {
                field(out, v, 2, 4);
            }
            field(out, gammaI, 1);
            for (double v : {gammaCb, gammaC}) {
                field(out, v, 2, 3);
            }
            out += "1.0,"; // βe's fixed text
            for (double v : {gammaP, wb, fck, fcp}) {
                field(out, v, 2, 3);
            }
            out += fck * gammaPStrength > fcp ? "NG," : "OK,";
            for (double v : {water, opc, flyAsh, slag, variationV, gammaPStrength, aS, bS}) {
                field(out, v, 2, 3);
            }
            out += "\r\n";
            if (out.size() > (1 << 16)) {
                std::fwrite(out.data(), 1, out.size(), file);
                out.clear();
            }
        }
    }
    std::fwrite(out.data(), 1, out.size(), file);
    return std::fclose(file) == 0 ? 0 : 1;
}
