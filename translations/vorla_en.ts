<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Vorlaのﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Vorla</translation>
    </message>
</context>
<context>
    <name>BoxHelp</name>
    <message>
        <source>中性化速度係数の設計値 αd = yd / (√t · γcb)。&lt;2．2&gt;中性化速度 で求めます。</source>
        <translation>Design value of the carbonation rate coefficient, αd = yd / (√t · γcb). Found in &lt;2.2&gt; Carbonation rate.</translation>
    </message>
    <message>
        <source>中性化速度係数の特性値 αk = αd / (γc · βe)。予測値 αp と比べる相手です。</source>
        <translation>Characteristic value of the carbonation rate coefficient, αk = αd / (γc · βe). The predicted value αp is compared with it.</translation>
    </message>
    <message>
        <source>配合から求めた中性化速度係数の予測値 αp = a + b · W/B（スラグは 0.7 倍）。</source>
        <translation>Predicted value of the carbonation rate coefficient from the mix, αp = a + b · W/B (slag counts 0.7 times).</translation>
    </message>
    <message>
        <source>最適なW/Cの計算で求めた、中性化について必要な W/C。</source>
        <translation>The W/C that carbonation requires, found by the calculation of the optimal W/C.</translation>
    </message>
    <message>
        <source>中性化の照査結果：γp · αp ≦ αk なら「OK」、大きければ「NG」。</source>
        <translation>Verification result of carbonation: &quot;OK&quot; if γp · αp ≦ αk, &quot;NG&quot; if it is greater.</translation>
    </message>
    <message>
        <source>構造物の設計耐用年数 t（年）。共通事項で入力します。</source>
        <translation>Design service life t of the structure (years). Entered in the common items.</translation>
    </message>
    <message>
        <source>構造物の設計かぶり c（mm）。共通事項で入力します。</source>
        <translation>Design cover c of the structure (mm). Entered in the common items.</translation>
    </message>
    <message>
        <source>中性化残り ck（mm）：塩化物イオンの照査を選ぶと 25、選ばないと 10。</source>
        <translation>Carbonation margin ck (mm): 25 when the verification of chloride ions is chosen, 10 when it is not.</translation>
    </message>
    <message>
        <source>中性化の限界深さ ylim = c − ck（mm）。</source>
        <translation>Limit depth of carbonation, ylim = c − ck (mm).</translation>
    </message>
    <message>
        <source>設計中性化深さ yd = ylim / γi（mm）。</source>
        <translation>Design carbonation depth, yd = ylim / γi (mm).</translation>
    </message>
    <message>
        <source>構造物係数 γi：一般 1.0、重要構造物 1.1。</source>
        <translation>Structure factor γi: 1.0 in general, 1.1 for important structures.</translation>
    </message>
    <message>
        <source>αd の安全係数 γcb。</source>
        <translation>Safety factor γcb of αd.</translation>
    </message>
    <message>
        <source>コンクリートの材料係数 γc。共通事項で選びます。</source>
        <translation>Material factor γc of the concrete. Chosen in the common items.</translation>
    </message>
    <message>
        <source>環境作用の程度を表す係数 βe：乾燥しがたい環境 1.0、乾燥しやすい環境 1.6。</source>
        <translation>Factor βe of the environmental action: 1.0 for an environment hardly drying, 1.6 for one easily drying.</translation>
    </message>
    <message>
        <source>中性化速度係数の予測式 αp = a + b · W/B の係数 a。</source>
        <translation>Coefficient a of the prediction formula of the carbonation rate coefficient, αp = a + b · W/B.</translation>
    </message>
    <message>
        <source>中性化速度係数の予測式 αp = a + b · W/B の係数 b。</source>
        <translation>Coefficient b of the prediction formula of the carbonation rate coefficient, αp = a + b · W/B.</translation>
    </message>
    <message>
        <source>αp の精度に関する安全係数 γp。</source>
        <translation>Safety factor γp for the accuracy of αp.</translation>
    </message>
    <message>
        <source>塩化物イオンの拡散係数の設計値 Dd（cm²/年）。&lt;2．3&gt;塩化物イオン で求めます。</source>
        <translation>Design value Dd of the chloride diffusion coefficient (cm²/year). Found in &lt;2.3&gt; Chloride ions.</translation>
    </message>
    <message>
        <source>拡散係数の特性値 Dk = Dd / γc。予測値 Dp と比べる相手です。</source>
        <translation>Characteristic value of the chloride diffusion coefficient, Dk = Dd / γc. The predicted value Dp is compared with it.</translation>
    </message>
    <message>
        <source>W/B から求めた拡散係数の予測値 Dp = 3.15 × 10^(a x² + b x + c + 7)。</source>
        <translation>Predicted value of the chloride diffusion coefficient from W/B, Dp = 3.15 × 10^(a x² + b x + c + 7).</translation>
    </message>
    <message>
        <source>最適なW/Cの計算で求めた、塩化物イオンについて必要な W/C。解がないときは「error」。</source>
        <translation>The W/C that chloride ions require, found by the calculation of the optimal W/C; &quot;error&quot; when there is no solution.</translation>
    </message>
    <message>
        <source>塩化物イオンの照査結果：γp · Dp ≦ Dk なら「OK」、大きければ「NG」。</source>
        <translation>Verification result of chloride ions: &quot;OK&quot; if γp · Dp ≦ Dk, &quot;NG&quot; if it is greater.</translation>
    </message>
    <message>
        <source>設計耐用年数 t（年）。共通事項の値の写しです。</source>
        <translation>Design service life t (years). A copy of the value of the common items.</translation>
    </message>
    <message>
        <source>設計かぶり c（mm）。共通事項の値の写しです。</source>
        <translation>Design cover c (mm). A copy of the value of the common items.</translation>
    </message>
    <message>
        <source>鋼材腐食発生限界濃度 Clim。</source>
        <translation>Critical concentration Clim of chloride ions for the onset of steel corrosion.</translation>
    </message>
    <message>
        <source>設計塩化物イオン濃度 Cd = Clim / γi。</source>
        <translation>Design concentration of chloride ions, Cd = Clim / γi.</translation>
    </message>
    <message>
        <source>コンクリート表面の塩化物イオン濃度 Co。海岸からの距離で決まります。</source>
        <translation>Surface concentration Co of chloride ions at the concrete surface. Set by the distance from the coast.</translation>
    </message>
    <message>
        <source>構造物係数 γi。共通事項の値の写しです。</source>
        <translation>Structure factor γi. A copy of the value of the common items.</translation>
    </message>
    <message>
        <source>Cd のばらつきを考慮した安全係数 γcl。</source>
        <translation>Safety factor γcl for the scatter of Cd.</translation>
    </message>
    <message>
        <source>材料係数 γc。共通事項の値の写しです。</source>
        <translation>Material factor γc. A copy of the value of the common items.</translation>
    </message>
    <message>
        <source>拡散係数の予測式 log Dp = a (W/C)² + b (W/C) + c の係数 a。</source>
        <translation>Coefficient a of the prediction formula of the chloride diffusion coefficient, log Dp = a (W/C)² + b (W/C) + c.</translation>
    </message>
    <message>
        <source>拡散係数の予測式の係数 b。</source>
        <translation>Coefficient b of the prediction formula of the chloride diffusion coefficient.</translation>
    </message>
    <message>
        <source>拡散係数の予測式の係数 c。</source>
        <translation>Coefficient c of the prediction formula of the chloride diffusion coefficient.</translation>
    </message>
    <message>
        <source>Dp の精度に対する安全係数 γp。</source>
        <translation>Safety factor γp for the accuracy of Dp.</translation>
    </message>
    <message>
        <source>相対動弾性係数の設計値 Ed = γi · Emin（%）。&lt;2．4&gt;凍結融解 で求めます。</source>
        <translation>Design value of the relative dynamic modulus of elasticity, Ed = γi · Emin (%). Found in &lt;2.4&gt; Freezing and thawing.</translation>
    </message>
    <message>
        <source>相対動弾性係数の特性値 Ek = γc · Ed（100 % まで）。</source>
        <translation>Characteristic value of the relative dynamic modulus of elasticity, Ek = γc · Ed (up to 100 %).</translation>
    </message>
    <message>
        <source>相対動弾性係数の予測値 Ep（%）。</source>
        <translation>Predicted value Ep of the relative dynamic modulus of elasticity (%).</translation>
    </message>
    <message>
        <source>最適なW/Cの計算で求めた、凍結融解について必要な W/C。予測できないときは「cannot」。</source>
        <translation>The W/C that freezing and thawing require, found by the calculation of the optimal W/C; &quot;cannot&quot; when it cannot be predicted.</translation>
    </message>
    <message>
        <source>凍結融解の照査結果：γp · Ek ≦ Ep なら「OK」、大きければ「NG」。</source>
        <translation>Verification result of freezing and thawing: &quot;OK&quot; if γp · Ek ≦ Ep, &quot;NG&quot; if it is greater.</translation>
    </message>
    <message>
        <source>相対動弾性係数の最小限界値 Emin（%）。表から選びます。</source>
        <translation>Limit value Emin of the relative dynamic modulus of elasticity (%). Chosen from the table.</translation>
    </message>
    <message>
        <source>Ep の精度に関する安全係数 γp。</source>
        <translation>Safety factor γp for the accuracy of Ep.</translation>
    </message>
    <message>
        <source>透水係数の設計値 Kd = Qmax · L / (γi · h · γpn · A)（m/s）。&lt;2．7&gt;水密性 で求めます。</source>
        <translation>Design value of the water permeability coefficient, Kd = Qmax · L / (γi · h · γpn · A) (m/s). Found in &lt;2.7&gt; Watertightness.</translation>
    </message>
    <message>
        <source>透水係数の特性値 Kk = Kd / γc。予測値 Kp と比べる相手です。</source>
        <translation>Characteristic value of the water permeability coefficient, Kk = Kd / γc. The predicted value Kp is compared with it.</translation>
    </message>
    <message>
        <source>透水係数の予測値 Kp（m/s）。</source>
        <translation>Predicted value Kp of the water permeability coefficient (m/s).</translation>
    </message>
    <message>
        <source>透水係数については W/C を計算しません。</source>
        <translation>No W/C is calculated for the water permeability coefficient.</translation>
    </message>
    <message>
        <source>水密性の照査結果：γp · Kp ≦ Kk なら「OK」、大きければ「NG」。</source>
        <translation>Verification result of watertightness: &quot;OK&quot; if γp · Kp ≦ Kk, &quot;NG&quot; if it is greater.</translation>
    </message>
    <message>
        <source>単位時間あたりの許容透水量 Qmax（m³/s）。</source>
        <translation>Allowable permeation Qmax per unit time (m³/s).</translation>
    </message>
    <message>
        <source>設計透水量 Qd = γpn · Kd · A · h / L。</source>
        <translation>Design permeation, Qd = γpn · Kd · A · h / L.</translation>
    </message>
    <message>
        <source>透水経路の断面に相当するコンクリートの全断面積 A（m²）。</source>
        <translation>Total section area A of the concrete across the path of permeation (m²).</translation>
    </message>
    <message>
        <source>構造物内面と外面の水頭差 h（mm）。</source>
        <translation>Head difference h between the inner and the outer face of the structure (mm).</translation>
    </message>
    <message>
        <source>設計断面厚さ L（mm）。</source>
        <translation>Design section thickness L (mm).</translation>
    </message>
    <message>
        <source>Qd のばらつきを考慮した安全係数 γpn。</source>
        <translation>Safety factor γpn for the scatter of Qd.</translation>
    </message>
    <message>
        <source>水密性の照査だけに使うコンクリートの材料係数 γc。</source>
        <translation>Material factor γc of the concrete, used in the verification of watertightness only.</translation>
    </message>
    <message>
        <source>Kp の精度に関する安全係数 γp。</source>
        <translation>Safety factor γp for the accuracy of Kp.</translation>
    </message>
    <message>
        <source>水結合材比 W/B = W / (F + S + C)。&lt;6．4．2&gt;強度照査 で求めます。</source>
        <translation>Water-binder ratio, W/B = W / (F + S + C). Found in &lt;6.4.2&gt; Strength.</translation>
    </message>
    <message>
        <source>設計基準強度 f&apos;ck（N/mm²）。</source>
        <translation>Design strength f&apos;ck, the characteristic compressive strength (N/mm²).</translation>
    </message>
    <message>
        <source>圧縮強度の予測値 f&apos;cp = a + b / (W/B)（N/mm²）。</source>
        <translation>Predicted compressive strength, f&apos;cp = a + b / (W/B) (N/mm²).</translation>
    </message>
    <message>
        <source>強度の照査結果：f&apos;ck · γp ≦ f&apos;cp なら「OK」、大きければ「NG」。</source>
        <translation>Verification result of strength: &quot;OK&quot; if f&apos;ck · γp ≦ f&apos;cp, &quot;NG&quot; if it is greater.</translation>
    </message>
    <message>
        <source>水 W：単位体積あたりの質量（最適なW/Cの計算では使いません）。</source>
        <translation>Water W: mass per unit volume (not used in the calculation of the optimal W/C).</translation>
    </message>
    <message>
        <source>普通ポルトランドセメント C：質量、または結合材の構成比率。</source>
        <translation>Ordinary Portland cement C: mass, or share of the binder.</translation>
    </message>
    <message>
        <source>フライアッシュ F：質量、または結合材の構成比率。</source>
        <translation>Fly ash F: mass, or share of the binder.</translation>
    </message>
    <message>
        <source>高炉スラグ S：質量、または結合材の構成比率。</source>
        <translation>Blast-furnace slag S: mass, or share of the binder.</translation>
    </message>
    <message>
        <source>強度の変動係数 V（%）。</source>
        <translation>Coefficient of variation V of the strength (%).</translation>
    </message>
    <message>
        <source>強度の安全係数 γp = 1 / (1 − 1.645 V / 100)。</source>
        <translation>Safety factor of the strength, γp = 1 / (1 − 1.645 V / 100).</translation>
    </message>
    <message>
        <source>強度の回帰式 f&apos;cp = a + b · C/W の係数 a。</source>
        <translation>Coefficient a of the regression formula of strength, f&apos;cp = a + b · C/W.</translation>
    </message>
    <message>
        <source>強度の回帰式 f&apos;cp = a + b · C/W の係数 b。</source>
        <translation>Coefficient b of the regression formula of strength, f&apos;cp = a + b · C/W.</translation>
    </message>
</context>
<context>
    <name>BoxLabel</name>
    <message>
        <source>αd&#x3000;設計値</source>
        <translation>αd design value</translation>
    </message>
    <message>
        <source>αk&#x3000;特性値</source>
        <translation>αk characteristic value</translation>
    </message>
    <message>
        <source>αp&#x3000;予測値</source>
        <translation>αp predicted value</translation>
    </message>
    <message>
        <source>必要なW/C</source>
        <translation>Required W/C</translation>
    </message>
    <message>
        <source>照査結果</source>
        <translation>Verification result</translation>
    </message>
    <message>
        <source>t&#x3000;耐用年数</source>
        <translation>t design service life</translation>
    </message>
    <message>
        <source>ｃ&#x3000;設計かぶり</source>
        <translation>c design cover</translation>
    </message>
    <message>
        <source>ｃｋ&#x3000;中性化残り</source>
        <translation>ck carbonation margin</translation>
    </message>
    <message>
        <source>ylim&#x3000;限界深さ</source>
        <translation>ylim limit depth</translation>
    </message>
    <message>
        <source>ｙd&#x3000;中性化深さ</source>
        <translation>yd carbonation depth</translation>
    </message>
    <message>
        <source>γi&#x3000;構造物係数</source>
        <translation>γi structure factor</translation>
    </message>
    <message>
        <source>γcb&#x3000;安全係数</source>
        <translation>γcb safety factor</translation>
    </message>
    <message>
        <source>γｃ&#x3000;材料係数</source>
        <translation>γc material factor</translation>
    </message>
    <message>
        <source>βe&#x3000;環境作用</source>
        <translation>βe environmental action</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>γp&#x3000;安全係数</source>
        <translation>γp safety factor</translation>
    </message>
    <message>
        <source>Dd&#x3000;設計値</source>
        <translation>Dd design value</translation>
    </message>
    <message>
        <source>Dk&#x3000;特性値</source>
        <translation>Dk characteristic value</translation>
    </message>
    <message>
        <source>Dp&#x3000;予測値</source>
        <translation>Dp predicted value</translation>
    </message>
    <message>
        <source>ｔ&#x3000;耐用年数</source>
        <translation>t design service life</translation>
    </message>
    <message>
        <source>Clim&#x3000;限界濃度</source>
        <translation>Clim critical concentration</translation>
    </message>
    <message>
        <source>Cd&#x3000;設計濃度</source>
        <translation>Cd design concentration</translation>
    </message>
    <message>
        <source>Co&#x3000;表面濃度</source>
        <translation>Co surface concentration</translation>
    </message>
    <message>
        <source>γcl&#x3000;安全係数</source>
        <translation>γcl safety factor</translation>
    </message>
    <message>
        <source>γc&#x3000;材料係数</source>
        <translation>γc material factor</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Ed&#x3000;設計値</source>
        <translation>Ed design value</translation>
    </message>
    <message>
        <source>Ek&#x3000;特性値</source>
        <translation>Ek characteristic value</translation>
    </message>
    <message>
        <source>Ep&#x3000;予測値</source>
        <translation>Ep predicted value</translation>
    </message>
    <message>
        <source>Emin&#x3000;限界値</source>
        <translation>Emin limit value</translation>
    </message>
    <message>
        <source>Kd&#x3000;設計値</source>
        <translation>Kd design value</translation>
    </message>
    <message>
        <source>Kk&#x3000;特性値</source>
        <translation>Kk characteristic value</translation>
    </message>
    <message>
        <source>Kp&#x3000;予測値</source>
        <translation>Kp predicted value</translation>
    </message>
    <message>
        <source>Qmax&#x3000;許容量</source>
        <translation>Qmax allowable permeation</translation>
    </message>
    <message>
        <source>Qd設計透水量</source>
        <translation>Qd design permeation</translation>
    </message>
    <message>
        <source>A&#x3000;全断面積</source>
        <translation>A total section area</translation>
    </message>
    <message>
        <source>h&#x3000;水頭差</source>
        <translation>h head difference</translation>
    </message>
    <message>
        <source>L&#x3000;断面厚さ</source>
        <translation>L section thickness</translation>
    </message>
    <message>
        <source>γpn&#x3000;安全係数</source>
        <translation>γpn safety factor</translation>
    </message>
    <message>
        <source>水結合材比</source>
        <translation>Water-binder ratio</translation>
    </message>
    <message>
        <source>f&apos;ck</source>
        <translation>f&apos;ck</translation>
    </message>
    <message>
        <source>f&apos;cp</source>
        <translation>f&apos;cp</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>OPC</source>
        <translation>OPC</translation>
    </message>
    <message>
        <source>フライアッシュ</source>
        <translation>Fly ash</translation>
    </message>
    <message>
        <source>高炉スラグ</source>
        <translation>Blast-furnace slag</translation>
    </message>
    <message>
        <source>V&#x3000;変動係数</source>
        <translation>V coefficient of variation</translation>
    </message>
    <message>
        <source>γp</source>
        <translation>γp</translation>
    </message>
</context>
<context>
    <name>CalcSheetWindow</name>
    <message>
        <source>計算書 - </source>
        <translation>Calculation sheet - </translation>
    </message>
    <message>
        <source>計算書 - Vorla</source>
        <translation>Calculation sheet - Vorla</translation>
    </message>
    <message>
        <source>計算書</source>
        <translation>Calculation sheet</translation>
    </message>
    <message>
        <source>計算書の本文</source>
        <translation>Text of the calculation sheet</translation>
    </message>
    <message>
        <source>最後の照査の入力値、式、数値の代入、結果と判定</source>
        <translation>The inputs, formulas, values substituted, results and verdicts of the last verification</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>計算書全体をテキストとしてコピー</source>
        <translation>Copy the whole calculation sheet as text</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>計算書を印刷</source>
        <translation>Print the calculation sheet</translation>
    </message>
    <message>
        <source>印刷ﾌﾟﾚﾋﾞｭｰ(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>計算書の印刷ｲﾒｰｼﾞを表示</source>
        <translation>Show the calculation sheet as it will be printed</translation>
    </message>
    <message>
        <source>PDF に出力…</source>
        <translation>Export to PDF…</translation>
    </message>
    <message>
        <source>計算書を PDF ファイルに出力</source>
        <translation>Export the calculation sheet to a PDF file</translation>
    </message>
    <message>
        <source>CSV に出力…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>結果の欄と計算書を CSV ファイルに出力</source>
        <translation>Export the result boxes and the calculation sheet to a CSV file</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>計算書を閉じる</source>
        <translation>Close the calculation sheet</translation>
    </message>
    <message>
        <source>計算書の印刷ﾌﾟﾚﾋﾞｭｰ</source>
        <translation>Print preview of the calculation sheet</translation>
    </message>
    <message>
        <source>-計算書.</source>
        <translation>-calculation-sheet.</translation>
    </message>
    <message>
        <source>PDF に出力</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>PDF ﾌｧｲﾙ (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>CSV に出力</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>CSV ﾌｧｲﾙ (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>計算書の出力</source>
        <translation>Export of the calculation sheet</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>相対動弾性係数</source>
        <translation>Relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>相対動弾性係数 E（%）</source>
        <translation>Relative dynamic modulus of elasticity E (%)</translation>
    </message>
    <message>
        <source>凍結融解作用に関する照査は選択されていません。</source>
        <translation>The verification for freezing and thawing is not selected.</translation>
    </message>
    <message>
        <source>凍結融解作用に関する照査はまだ行われていません。</source>
        <translation>The verification for freezing and thawing has not been made yet.</translation>
    </message>
    <message>
        <source>Emin（最小限界値）</source>
        <translation>Emin (minimum limit value)</translation>
    </message>
    <message>
        <source>γp · Ek（要求値）</source>
        <translation>γp · Ek (demanded value)</translation>
    </message>
    <message>
        <source>Ep（予測値）</source>
        <translation>Ep (predicted value)</translation>
    </message>
    <message>
        <source>上記以外の場合のため、Ep は予測できません（cannot）。</source>
        <translation>None of the cases above applies, so Ep cannot be predicted (cannot).</translation>
    </message>
    <message>
        <source>相対動弾性係数の照査はまだ行われていません。</source>
        <translation>The verification of the relative dynamic modulus of elasticity has not been made yet.</translation>
    </message>
    <message>
        <source>透水係数（対数軸）</source>
        <translation>Water permeability coefficient (logarithmic axis)</translation>
    </message>
    <message>
        <source>透水係数 K（m/s）</source>
        <translation>Water permeability coefficient K (m/s)</translation>
    </message>
    <message>
        <source>水密性の照査は選択されていません。</source>
        <translation>The verification of watertightness is not selected.</translation>
    </message>
    <message>
        <source>水密性の照査はまだ行われていません。</source>
        <translation>The verification of watertightness has not been made yet.</translation>
    </message>
    <message>
        <source>Kk（特性値）</source>
        <translation>Kk (characteristic value)</translation>
    </message>
    <message>
        <source>Kp がないか 0 のため、γp · Kp は対数軸に描けません。</source>
        <translation>Kp is missing or 0, so γp · Kp cannot be drawn on the logarithmic axis.</translation>
    </message>
    <message>
        <source>γp · Kp（予測値）</source>
        <translation>γp · Kp (predicted value)</translation>
    </message>
    <message>
        <source>圧縮強度</source>
        <translation>Compressive strength</translation>
    </message>
    <message>
        <source>圧縮強度 f&apos;c（N/mm²）</source>
        <translation>Compressive strength f&apos;c (N/mm²)</translation>
    </message>
    <message>
        <source>強度の照査はまだ行われていません。</source>
        <translation>The verification of strength has not been made yet.</translation>
    </message>
    <message>
        <source>f&apos;ck（設計基準強度）</source>
        <translation>f&apos;ck (characteristic compressive strength)</translation>
    </message>
    <message>
        <source>γp · f&apos;ck（要求値）</source>
        <translation>γp · f&apos;ck (demanded value)</translation>
    </message>
    <message>
        <source>f&apos;cp（予測値）</source>
        <translation>f&apos;cp (predicted value)</translation>
    </message>
    <message>
        <source>最適なW/Cの計算：W/B = {wbRatio} で f&apos;cp が γp · f&apos;ck に等しくなります。</source>
        <translation>Optimal W/C calculation: at W/B = {wbRatio}, f&apos;cp equals γp · f&apos;ck.</translation>
    </message>
    <message>
        <source>各項目が必要とする W/C</source>
        <translation>W/C required by each item</translation>
    </message>
    <message>
        <source>水セメント比 W/C</source>
        <translation>W/C (water–cement ratio)</translation>
    </message>
    <message>
        <source>必要なW/C は「最適なW/Cの計算」で求められます。</source>
        <translation>The required W/C is found by the &quot;Optimal W/C calculation&quot;.</translation>
    </message>
    <message>
        <source>強度（W/B）</source>
        <translation>Strength (W/B)</translation>
    </message>
    <message>
        <source>中性化</source>
        <translation>Carbonation</translation>
    </message>
    <message>
        <source>塩化物イオン</source>
        <translation>Chloride ions</translation>
    </message>
    <message>
        <source>回帰式の解がありません（error）</source>
        <translation>the regression equation has no solution (error)</translation>
    </message>
    <message>
        <source>凍結融解</source>
        <translation>Freezing and thawing</translation>
    </message>
    <message>
        <source>試験値による照査のため W/C は求めません</source>
        <translation>verified by a test value, so no W/C is found</translation>
    </message>
    <message>
        <source>予測できません（cannot）</source>
        <translation>cannot be predicted (cannot)</translation>
    </message>
    <message>
        <source>{item}：{why}。</source>
        <translation>{item}: {why}.</translation>
    </message>
    <message>
        <source>W/C が求まりません</source>
        <translation>no W/C is found</translation>
    </message>
    <message>
        <source>W/C を求めた項目がありません。</source>
        <translation>No item has found a W/C.</translation>
    </message>
    <message>
        <source>支配的な W/C は「{item}」の {wc} です。</source>
        <translation>The governing W/C is {wc} of &quot;{item}&quot;.</translation>
    </message>
    <message>
        <source>{curve} に有限でない値があるため描けません。</source>
        <translation>{curve} has a value that is not finite, so the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>{line} が有限な値でないため描けません。</source>
        <translation>{line} is not a finite value, so the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>{bar} = {value} は対数軸に描けません（正の値が必要です）。</source>
        <translation>{bar} = {value} cannot be drawn on the logarithmic axis (a positive value is needed).</translation>
    </message>
    <message>
        <source>{bar} = {value} が有限な値でないため描けません。</source>
        <translation>{bar} = {value} is not a finite value, so the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>軸の範囲が定まらないため描けません。</source>
        <translation>The range of an axis is not determined, so the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>照査：{factored} = {lhs}、{limit} = {rhs} では判定できません。</source>
        <translation>Verification: {factored} = {lhs}, {limit} = {rhs} cannot be judged.</translation>
    </message>
    <message>
        <source>照査：{factored} = {lhs} ≤ {limit} = {rhs} → {verdict}</source>
        <translation>Verification: {factored} = {lhs} ≤ {limit} = {rhs} → {verdict}</translation>
    </message>
    <message>
        <source>照査：{factored} = {lhs} &gt; {limit} = {rhs} → {verdict}</source>
        <translation>Verification: {factored} = {lhs} &gt; {limit} = {rhs} → {verdict}</translation>
    </message>
    <message>
        <source>解析は中止されました。</source>
        <translation>The analysis was cancelled.</translation>
    </message>
    <message>
        <source>中性化と塩化物イオンのどちらの照査も選択されていません。</source>
        <translation>Neither the verification for carbonation nor that for chloride ions is selected.</translation>
    </message>
    <message>
        <source>設計耐用年数 t が正の値でないため描けません。</source>
        <translation>The design service life t is not positive, so the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>経過年数 τ（年）</source>
        <translation>Elapsed time τ (years)</translation>
    </message>
    <message>
        <source>t={t}年</source>
        <translation>t={t} years</translation>
    </message>
    <message>
        <source>信頼性指標 β(τ)</source>
        <translation>Reliability index β(τ)</translation>
    </message>
    <message>
        <source>信頼性指標 β</source>
        <translation>Reliability index β</translation>
    </message>
    <message>
        <source>{item}：β(τ) は全ての時点で軸（|β| ≦ {limit}）の外です。</source>
        <translation>{item}: β(τ) is outside the axis (|β| ≦ {limit}) at every time.</translation>
    </message>
    <message>
        <source>目標 β={beta}</source>
        <translation>target β={beta}</translation>
    </message>
    <message>
        <source>目標信頼性指標 βT</source>
        <translation>Target reliability index βT</translation>
    </message>
    <message>
        <source>鋼材腐食発生確率 Pf(τ)</source>
        <translation>Probability of the onset of steel corrosion Pf(τ)</translation>
    </message>
    <message>
        <source>鋼材腐食発生確率 Pf</source>
        <translation>Probability of the onset of steel corrosion Pf</translation>
    </message>
    <message>
        <source>{item}：Pf(τ) は全ての時点で {bottom} 未満のため描いていません。</source>
        <translation>{item}: Pf(τ) is below {bottom} at every time, so it is not drawn.</translation>
    </message>
    <message>
        <source>（95 % 信頼区間 {low}〜{high}）</source>
        <translation> (95 % confidence interval {low} to {high})</translation>
    </message>
    <message>
        <source>目標 Pf={pf}</source>
        <translation>target Pf={pf}</translation>
    </message>
    <message>
        <source>鋼材腐食発生までの時間の分布</source>
        <translation>Distribution of the time to the onset of steel corrosion</translation>
    </message>
    <message>
        <source>FORM には標本がないため、分布は描けません（5 %、50 %、95 % の時間は β(τ) から読み取ります）。</source>
        <translation>FORM has no samples, so the distribution cannot be drawn (the 5 %, 50 % and 95 % times are read from β(τ)).</translation>
    </message>
    <message>
        <source>標本の割合（%）</source>
        <translation>Share of the samples (%)</translation>
    </message>
    <message>
        <source>{item}：1.5t までに達しない標本 {share} %</source>
        <translation>{item}: samples that do not reach it by 1.5t {share} %</translation>
    </message>
    <message>
        <source>{item} 5 % 時間</source>
        <translation>{item} 5 % time</translation>
    </message>
    <message>
        <source>{item} 50 % 時間</source>
        <translation>{item} 50 % time</translation>
    </message>
    <message>
        <source>{item} 95 % 時間</source>
        <translation>{item} 95 % time</translation>
    </message>
    <message>
        <source>感度係数 α（FORM、τ = t）</source>
        <translation>Sensitivity factors α (FORM, τ = t)</translation>
    </message>
    <message>
        <source>感度係数 α</source>
        <translation>Sensitivity factor α</translation>
    </message>
    <message>
        <source>{item}：FORM が収束しなかったため感度係数はありません。</source>
        <translation>{item}: FORM did not converge, so there are no sensitivity factors.</translation>
    </message>
    <message>
        <source>塩化物</source>
        <translation>Chloride</translation>
    </message>
    <message>
        <source>{symbol}（{item}）</source>
        <translation>{symbol} ({item})</translation>
    </message>
    <message>
        <source>α {symbol}（{item}）</source>
        <translation>α {symbol} ({item})</translation>
    </message>
    <message>
        <source>{alpha}（設計点 {point}）</source>
        <translation>{alpha} (design point {point})</translation>
    </message>
    <message>
        <source>確率変数とした入力値がありません。</source>
        <translation>No input is taken as a random variable.</translation>
    </message>
    <message>
        <source>α &gt; 0：値が大きいほど安全側の入力値、α &lt; 0：危険側の入力値。</source>
        <translation>α &gt; 0: an input whose larger values are on the safe side; α &lt; 0: on the unsafe side.</translation>
    </message>
    <message>
        <source>1.5t より後</source>
        <translation>after 1.5t</translation>
    </message>
    <message>
        <source>{years} 年</source>
        <translation>{years} years</translation>
    </message>
    <message>
        <source>予測寿命={life}年</source>
        <translation>predicted life={life} years</translation>
    </message>
    <message>
        <source>予測寿命 {life} 年は軸の外（1.5t = {end} 年より後）です。</source>
        <translation>The predicted life of {life} years is outside the axis (after 1.5t = {end} years).</translation>
    </message>
    <message>
        <source>中性化深さの経時変化</source>
        <translation>Carbonation depth over time</translation>
    </message>
    <message>
        <source>中性化深さ y（mm）</source>
        <translation>Carbonation depth y (mm)</translation>
    </message>
    <message>
        <source>中性化に関する照査は選択されていません。</source>
        <translation>The verification for carbonation is not selected.</translation>
    </message>
    <message>
        <source>中性化に関する照査はまだ行われていません。</source>
        <translation>The verification for carbonation has not been made yet.</translation>
    </message>
    <message>
        <source>設計耐用年数 t が 0 以下のため描けません。</source>
        <translation>The design service life t is 0 or less, so the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>γcb · αd = {rate} が正の値でないため描けません（γcb = {gammaCb}、αd = {alphaD}）。</source>
        <translation>γcb · αd = {rate} is not positive, so the chart cannot be drawn (γcb = {gammaCb}, αd = {alphaD}).</translation>
    </message>
    <message>
        <source>ylim = {yLim}、yd = {yD} が正の値でないため描けません。</source>
        <translation>ylim = {yLim}, yd = {yD} are not positive, so the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>設計 y</source>
        <translation>design y</translation>
    </message>
    <message>
        <source>設計耐用年数 t</source>
        <translation>Design service life t</translation>
    </message>
    <message>
        <source>限界深さ ylim</source>
        <translation>Limit depth ylim</translation>
    </message>
    <message>
        <source>設計中性化深さ yd</source>
        <translation>Carbonation depth (design value) yd</translation>
    </message>
    <message>
        <source>設計曲線の y(t)</source>
        <translation>y(t) of the design curve</translation>
    </message>
    <message>
        <source>設計曲線の y(1.5t)</source>
        <translation>y(1.5t) of the design curve</translation>
    </message>
    <message>
        <source>予測曲線は描けません（γp · αp = {rate}）。</source>
        <translation>The predicted curve cannot be drawn (γp · αp = {rate}).</translation>
    </message>
    <message>
        <source>予測 y</source>
        <translation>predicted y</translation>
    </message>
    <message>
        <source>予測曲線の y(t)</source>
        <translation>y(t) of the predicted curve</translation>
    </message>
    <message>
        <source>予測寿命（y が yd に達する年）</source>
        <translation>Predicted life (year at which y reaches yd)</translation>
    </message>
    <message>
        <source>最適なW/Cの計算では αp = αk / γp で、予測曲線は設計曲線と一致します。</source>
        <translation>In the optimal W/C calculation αp = αk / γp, and the predicted curve is the design curve.</translation>
    </message>
    <message>
        <source>塩化物イオンに対する照査は選択されていません。</source>
        <translation>The verification for chloride ions is not selected.</translation>
    </message>
    <message>
        <source>塩化物イオンに対する照査はまだ行われていません。</source>
        <translation>The verification for chloride ions has not been made yet.</translation>
    </message>
    <message>
        <source>設計耐用年数 t と設計かぶり c が正の値でないため描けません。</source>
        <translation>The design service life t and the design cover c are not positive, so the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>γcl · Co = {surface} が正の値でないため描けません。</source>
        <translation>γcl · Co = {surface} is not positive, so the chart cannot be drawn.</translation>
    </message>
    <message>
        <source>Dd = {diffD} が正の有限な値でないため描けません（Clim / (γcl · Co · γi) が 0 と 2 の間にないか、1 です）。</source>
        <translation>Dd = {diffD} is not a positive finite value, so the chart cannot be drawn (Clim / (γcl · Co · γi) is not between 0 and 2, or is 1).</translation>
    </message>
    <message>
        <source>予測曲線は描けません（γc · γp · Dp = {dp}）。</source>
        <translation>The predicted curve cannot be drawn (γc · γp · Dp = {dp}).</translation>
    </message>
    <message>
        <source>予測 D=γc·γp·Dp</source>
        <translation>D=γc·γp·Dp</translation>
    </message>
    <message>
        <source>塩化物イオン濃度の分布（τ = t）</source>
        <translation>Distribution of the chloride ion concentration (τ = t)</translation>
    </message>
    <message>
        <source>表面からの深さ x（mm）</source>
        <translation>Depth from the surface x (mm)</translation>
    </message>
    <message>
        <source>塩化物イオン濃度 C（kgf/m³）</source>
        <translation>Chloride ion concentration C (kgf/m³)</translation>
    </message>
    <message>
        <source>設計 D=Dd</source>
        <translation>D=Dd</translation>
    </message>
    <message>
        <source>表面 γcl · Co</source>
        <translation>Surface γcl · Co</translation>
    </message>
    <message>
        <source>限界濃度 Clim</source>
        <translation>Critical concentration Clim</translation>
    </message>
    <message>
        <source>設計濃度 Cd</source>
        <translation>Design concentration Cd</translation>
    </message>
    <message>
        <source>設計曲線の C(c)</source>
        <translation>C(c) of the design curve</translation>
    </message>
    <message>
        <source>ひび割れを考慮して Dd に 2/3 を乗じているため、設計曲線は x = c で Cd より低くなります。</source>
        <translation>Dd is multiplied by 2/3 for the cracks, so the design curve lies below Cd at x = c.</translation>
    </message>
    <message>
        <source>Clim / (γcl · Co · γi) が 1 を超えるため、設計曲線は x = c で Cd を通りません。</source>
        <translation>Clim / (γcl · Co · γi) exceeds 1, so the design curve does not pass through Cd at x = c.</translation>
    </message>
    <message>
        <source>予測曲線の C(c)</source>
        <translation>C(c) of the predicted curve</translation>
    </message>
    <message>
        <source>最適なW/Cの計算では Dp = Dk / γp で、予測曲線は設計曲線と一致します。</source>
        <translation>In the optimal W/C calculation Dp = Dk / γp, and the predicted curve is the design curve.</translation>
    </message>
    <message>
        <source>鋼材位置（x = c）の塩化物イオン濃度の経時変化</source>
        <translation>Chloride ion concentration at the steel (x = c) over time</translation>
    </message>
    <message>
        <source>設計曲線の C(c, t)</source>
        <translation>C(c, t) of the design curve</translation>
    </message>
    <message>
        <source>設計曲線の C(c, 1.5t)</source>
        <translation>C(c, 1.5t) of the design curve</translation>
    </message>
    <message>
        <source>予測曲線の C(c, t)</source>
        <translation>C(c, t) of the predicted curve</translation>
    </message>
    <message>
        <source>予測寿命</source>
        <translation>Predicted life</translation>
    </message>
    <message>
        <source>水密性</source>
        <translation>Watertightness</translation>
    </message>
    <message>
        <source>強度</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>必要なW/C</source>
        <translation>Required W/C</translation>
    </message>
    <message>
        <source>腐食発生時間</source>
        <translation>Time to corrosion</translation>
    </message>
    <message>
        <source>感度係数</source>
        <translation>Sensitivity factors</translation>
    </message>
</context>
<context>
    <name>ChartPlugin</name>
    <message>
        <source>グラフのモジュール %1 が見つかりません（%2）。</source>
        <translation>The chart module %1 was not found (%2).</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>グラフのモジュールを読み込めません：%1</source>
        <translation>The chart module cannot be loaded: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>この説明を表示して終了します。</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>バージョンを表示して終了します。</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>ファイルを既定のプリンターに印刷して終了します。</source>
        <translation>Print the files on the default printer and exit.</translation>
    </message>
    <message>
        <source>プリンター</source>
        <translation>printer</translation>
    </message>
    <message>
        <source>ファイルを指定のプリンターに印刷して終了します。</source>
        <translation>Print the files on the named printer and exit.</translation>
    </message>
    <message>
        <source>演習データ</source>
        <translation>exercise-file</translation>
    </message>
    <message>
        <source>演習データを画面なしで照査し、各欄の値を出力して終了します。</source>
        <translation>Verify the exercise file without a window, write the value of every box and exit.</translation>
    </message>
    <message>
        <source>項目=値</source>
        <translation>field=value</translation>
    </message>
    <message>
        <source>--evaluate で、項目の値を演習データの値に代えて使います (繰り返し可)。</source>
        <translation>With --evaluate, use the value in place of the exercise file&apos;s (may be repeated).</translation>
    </message>
    <message>
        <source>項目=FROM:TO:STEP</source>
        <translation>field=FROM:TO:STEP</translation>
    </message>
    <message>
        <source>--evaluate で、項目を FROM から TO まで STEP 刻みで変えて照査します。複数指定すると格子になります (最大 1000000 点)。</source>
        <translation>With --evaluate, verify with the field from FROM to TO in steps of STEP. Several form a grid (at most 1000000 points).</translation>
    </message>
    <message>
        <source>--evaluate の出力形式: csv (既定) または json。</source>
        <translation>The output format of --evaluate: csv (default) or json.</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>file</translation>
    </message>
    <message>
        <source>--evaluate の出力先のファイル (既定は標準出力)。</source>
        <translation>The output file of --evaluate (default: standard output).</translation>
    </message>
    <message>
        <source>数値の桁: display は欄に表示される値 (既定)、full は同じ倍精度の値に読み戻せる最短の数値。</source>
        <translation>The digits of numbers: display is the value the box shows (default), full the shortest number that reads back to the same double.</translation>
    </message>
    <message>
        <source>CSV の見出し: names は項目名の 1 行 (既定)、units は単位の行、labels は単位と欄の名前の行を加えます。none は見出しなし。</source>
        <translation>The CSV header: names is one line of field names (default), units adds a line of units, labels adds the lines of units and box labels. none gives no header.</translation>
    </message>
    <message>
        <source>CSV の先頭に BOM を付けます (表計算ソフト向け)。</source>
        <translation>Start the CSV with a byte-order mark (for spreadsheets).</translation>
    </message>
    <message>
        <source>格子の点を N 個のスレッドで照査します (既定はすべてのコア、1 から 1024)。出力は N によらず同じです。</source>
        <translation>Verify the grid&apos;s points on N threads (default: every core; 1 to 1024). The output is the same for any N.</translation>
    </message>
    <message>
        <source>入力の項目 (名前、単位、範囲または選択肢、既定値、欄の名前) と結果の項目を一覧して終了します。</source>
        <translation>List the input fields (name, unit, range or choices, initial value, box label) and the result fields, and exit.</translation>
    </message>
    <message>
        <source>使い方: vorla [オプション] [ファイル...]
コンクリート構造物耐久性照査&#x3000;演習プログラム

オプション:
</source>
        <translation>Usage: vorla [options] [files...]
Durability verification of reinforced concrete structures: an exercise program

Options:
</translation>
    </message>
    <message>
        <source>
引数:
  %1 開く、または印刷する Vorla ファイル。

終了状態: 0 すべての照査が OK、1 照査で誤りがあった、2 演習データか引数の誤り、または書き込みの失敗。
項目の名前は vorla --list-fields が一覧します。
</source>
        <translation>
Arguments:
  %1 Vorla files to open or print.

Exit status: 0 every check OK, 1 a check failed, 2 a bad exercise file or argument, or a failed write.
vorla --list-fields lists the field names.
</translation>
    </message>
    <message>
        <source> (%1 文字)</source>
        <translation> (%1 characters)</translation>
    </message>
    <message>
        <source>エラー：%1: %2</source>
        <translation>Error: %1: %2</translation>
    </message>
    <message>
        <source>注意：%1: %2</source>
        <translation>Note: %1: %2</translation>
    </message>
    <message>
        <source>このオプションはありません。vorla --help がオプションを一覧します。</source>
        <translation>No such option. vorla --help lists the options.</translation>
    </message>
    <message>
        <source>値がありません: %1 &lt;%2&gt;</source>
        <translation>Missing value: %1 &lt;%2&gt;</translation>
    </message>
    <message>
        <source>このオプションは値を取りません。</source>
        <translation>This option takes no value.</translation>
    </message>
    <message>
        <source>オプションはダッシュ二つで始めます: --%1</source>
        <translation>Options begin with two dashes: --%1</translation>
    </message>
    <message>
        <source>%1 はありません。%2 のどれかを指定してください。</source>
        <translation>There is no %1. Give one of %2.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 から %1 までの整数を指定してください。</source>
        <translation>Give a whole number from 1 to %1.</translation>
    </message>
    <message>
        <source>-- の後はファイルの名前だけです。オプションは -- の前に書いてください。</source>
        <translation>Only file names follow --. Write options before --.</translation>
    </message>
    <message>
        <source>演習データを一つ指定してください。</source>
        <translation>Give one exercise file.</translation>
    </message>
    <message>
        <source>余分な引数です。--evaluate は演習データ一つを照査します。</source>
        <translation>Extra argument. --evaluate verifies one exercise file.</translation>
    </message>
    <message>
        <source>--print と同時には指定できません。</source>
        <translation>Cannot be given together with --print.</translation>
    </message>
    <message>
        <source>--evaluate と共に使うオプションです。</source>
        <translation>This option goes with --evaluate.</translation>
    </message>
    <message>
        <source>--print と --print-to は同時に指定できません。</source>
        <translation>--print and --print-to cannot be given together.</translation>
    </message>
    <message>
        <source>印刷するファイルを指定してください。</source>
        <translation>Give the files to print.</translation>
    </message>
    <message>
        <source>プリンターの名前を指定してください。</source>
        <translation>Give the name of the printer.</translation>
    </message>
    <message>
        <source>エラー：標準出力: 書き込めませんでした。</source>
        <translation>Error: standard output: could not write.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>新規にﾌｧｲﾙを作成</source>
        <translation>Create a new file</translation>
    </message>
    <message>
        <source>新規ﾌｧｲﾙ</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>既存のﾌｧｲﾙを開く</source>
        <translation>Open an existing file</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙを上書きして保存</source>
        <translation>Save the active file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙを新しい名前で保存</source>
        <translation>Save the active file under a new name</translation>
    </message>
    <message>
        <source>名前をつけて保存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>演習データを開く…</source>
        <translation>Open Exercise Data…</translation>
    </message>
    <message>
        <source>保存した演習データ (*.vorla.json) を開く</source>
        <translation>Open saved exercise data (*.vorla.json)</translation>
    </message>
    <message>
        <source>演習データを保存…</source>
        <translation>Save Exercise Data…</translation>
    </message>
    <message>
        <source>入力と結果を演習データ (*.vorla.json) に保存</source>
        <translation>Save the inputs and results as exercise data (*.vorla.json)</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙを印刷</source>
        <translation>Print the active file</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>印刷ﾌﾟﾚﾋﾞｭｰ(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>印刷ｲﾒｰｼﾞを表示</source>
        <translation>Show the printed page</translation>
    </message>
    <message>
        <source>印刷ﾌﾟﾚﾋﾞｭｰ</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>ﾌﾟﾘﾝﾀの設定(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>ﾌﾟﾘﾝﾀ/印刷ｵﾌﾟｼｮﾝの変更</source>
        <translation>Change the printer and the printing options</translation>
    </message>
    <message>
        <source>印刷設定</source>
        <translation>Print setup</translation>
    </message>
    <message>
        <source>表題欄…</source>
        <translation>Title Block…</translation>
    </message>
    <message>
        <source>計算書の表題欄 (工事名、構造物、設計者など) を入力</source>
        <translation>Enter the calculation sheet&apos;s title block (project, structure, designer, …)</translation>
    </message>
    <message>
        <source>PDF に出力…</source>
        <translation>Export to PDF…</translation>
    </message>
    <message>
        <source>計算書を PDF ﾌｧｲﾙに出力</source>
        <translation>Export the calculation sheet to a PDF file</translation>
    </message>
    <message>
        <source>PDF に出力</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>CSV に出力…</source>
        <translation>Export to CSV…</translation>
    </message>
    <message>
        <source>結果の欄と計算書を CSV ﾌｧｲﾙに出力</source>
        <translation>Export the result boxes and the calculation sheet to a CSV file</translation>
    </message>
    <message>
        <source>CSV に出力</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示</source>
        <translation>Quit the application; prompts to save the file</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>直前に行った動作を元に戻す</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存</source>
        <translation>Cut the selection and put it on the clipboard</translation>
    </message>
    <message>
        <source>切り取り</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存</source>
        <translation>Copy the selection and put it on the clipboard</translation>
    </message>
    <message>
        <source>ｺﾋﾟｰ</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け</source>
        <translation>Insert the clipboard contents</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰの 表示/非表示</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰの表示切り替え</source>
        <translation>Toggle toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰの表示切り替え</source>
        <translation>Toggle status bar</translation>
    </message>
    <message>
        <source>計算書</source>
        <translation>Calculation Sheet</translation>
    </message>
    <message>
        <source>最後の照査の計算書を表示</source>
        <translation>Show the calculation sheet of the last verification</translation>
    </message>
    <message>
        <source>グラフ(&amp;G)</source>
        <translation>&amp;Charts</translation>
    </message>
    <message>
        <source>グラフ パネルの 表示/非表示</source>
        <translation>Show or hide the chart panel</translation>
    </message>
    <message>
        <source>グラフの表示切り替え</source>
        <translation>Toggle charts</translation>
    </message>
    <message>
        <source>信頼性解析…</source>
        <translation>Reliability Analysis…</translation>
    </message>
    <message>
        <source>鋼材腐食発生の確率と信頼性指標を年ごとに求める</source>
        <translation>Find the probability of the onset of steel corrosion and the reliability index year by year</translation>
    </message>
    <message>
        <source>信頼性解析</source>
        <translation>Reliability analysis</translation>
    </message>
    <message>
        <source>画面の表示言語を日本語と英語で切り替える</source>
        <translation>Switch the display language between Japanese and English</translation>
    </message>
    <message>
        <source>ﾄﾋﾟｯｸの検索(&amp;H)</source>
        <translation>&amp;Help Topics</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧</source>
        <translation>List the help topics</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ ﾄﾋﾟｯｸ</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>Vorla のﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>&amp;About Vorla...</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示</source>
        <translation>Show the program&apos;s information, version and copyright</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>現在のﾀｽｸまたはｺﾏﾝﾄﾞのﾍﾙﾌﾟを表示</source>
        <translation>Show help for the current task or command</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ｸﾘｯｸされたﾎﾞﾀﾝ、ﾒﾆｭｰまたはｳｨﾝﾄﾞｳのﾍﾙﾌﾟを表示</source>
        <translation>Show help for the button, menu or window clicked</translation>
    </message>
    <message>
        <source>次のｳｨﾝﾄﾞｳに切り替える</source>
        <translation>Switch to the next window pane</translation>
    </message>
    <message>
        <source>次のﾍﾟｲﾝ</source>
        <translation>Next pane</translation>
    </message>
    <message>
        <source>前のｳｨﾝﾄﾞｳに切り替える</source>
        <translation>Switch to the previous window pane</translation>
    </message>
    <message>
        <source>前のﾍﾟｲﾝ</source>
        <translation>Previous pane</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>最近使ったﾌｧｲﾙ</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>指定のﾌｧｲﾙを開く</source>
        <translation>Open this file</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟを表示するには [F1] を押してください。</source>
        <translation>For Help, press F1.</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟを使用するｵﾌﾞｼﾞｪｸﾄを選択</source>
        <translation>Select an object on which to get Help</translation>
    </message>
    <message>
        <source>ｶﾅ</source>
        <translation>KANA</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰ</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>印刷ﾌﾟﾚﾋﾞｭｰ ﾓｰﾄﾞの終わり</source>
        <translation>Close print preview mode</translation>
    </message>
    <message>
        <source>ﾌﾟﾚﾋﾞｭｰのｷｬﾝｾﾙ</source>
        <translation>Cancel preview</translation>
    </message>
    <message>
        <source>Vorla ﾌｧｲﾙ (*.vrl)</source>
        <translation>Vorla files (*.vrl)</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>ContextHelp</name>
    <message>
        <source>詳しい説明</source>
        <translation>More</translation>
    </message>
    <message>
        <source>ステップツリー</source>
        <translation>Step tree</translation>
    </message>
    <message>
        <source>照査の位置を表します。［開始］は選ばれている項目のステップから始まります。</source>
        <translation>Shows where the verification stands. [Start] starts at the step of the item selected.</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ステップツリーで選ばれている項目から照査を始めます。</source>
        <translation>Starts the verification at the item selected in the step tree.</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>プログラムを終了します。</source>
        <translation>Closes the program.</translation>
    </message>
    <message>
        <source>この欄の値と結果の一覧です。</source>
        <translation>The values and results of this panel.</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation> </translation>
    </message>
    <message>
        <source>中性化深さ、塩化物イオン濃度と各照査の値をグラフで示します。</source>
        <translation>Charts of the carbonation depth, the chloride ion concentration and the values of each verification.</translation>
    </message>
    <message>
        <source>ステータスバー</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>メニューやボタンの説明と、キーの状態を表示します。</source>
        <translation>Explains menus and buttons, and shows the state of the keys.</translation>
    </message>
</context>
<context>
    <name>Evaluate</name>
    <message>
        <source>演習データを一つ指定してください。</source>
        <translation>Give one exercise file.</translation>
    </message>
    <message>
        <source>演習データと同じファイルです。別のファイルを指定してください。</source>
        <translation>This is the exercise file itself. Give another file.</translation>
    </message>
    <message>
        <source>項目が二度変えられています。</source>
        <translation>The field is changed twice.</translation>
    </message>
    <message>
        <source>格子の点が %1 を超えます。</source>
        <translation>The grid has more than %1 points.</translation>
    </message>
    <message>
        <source># 入力: 名前	単位	範囲または選択肢	既定値	欄の名前
</source>
        <translation># inputs: name	unit	range or choices	initial value	box label
</translation>
    </message>
    <message>
        <source>-1 (未選択), 0..</source>
        <translation>-1 (not chosen), 0..</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>whole number</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>number</translation>
    </message>
    <message>
        <source># 結果: 名前	単位	欄の名前
</source>
        <translation># results: name	unit	box label
</translation>
    </message>
    <message>
        <source>vorla --list-fields が項目を一覧します。</source>
        <translation>vorla --list-fields lists the fields.</translation>
    </message>
    <message>
        <source>近い名前: %1。vorla --list-fields が項目を一覧します。</source>
        <translation>Similar names: %1. vorla --list-fields lists the fields.</translation>
    </message>
    <message>
        <source>項目 %1 はありません。%2</source>
        <translation>There is no field %1. %2</translation>
    </message>
    <message>
        <source>項目 %1 は計算の結果で、入力ではありません。</source>
        <translation>The field %1 is a result of the calculation, not an input.</translation>
    </message>
    <message>
        <source>%1 の値は %2 が %3 (手動入力) のときだけ使われます。%2 を %3 にするか、どちらかの指定を外してください。</source>
        <translation>The value of %1 is used only when %2 is %3 (manual entry). Set %2 to %3, or leave out one of the two.</translation>
    </message>
    <message>
        <source>演習データの %1=%2 は %3 の値を使わないので、%1=%4 (手動入力) にしました。</source>
        <translation>The exercise file&apos;s %1=%2 does not use the value of %3, so %1=%4 (manual entry) was set.</translation>
    </message>
    <message>
        <source>項目=値 の形ではありません。</source>
        <translation>Not of the form field=value.</translation>
    </message>
    <message>
        <source>値が数値ではありません。</source>
        <translation>The value is not a number.</translation>
    </message>
    <message>
        <source>項目=FROM:TO:STEP の形ではありません。</source>
        <translation>Not of the form field=FROM:TO:STEP.</translation>
    </message>
    <message>
        <source>FROM、TO、STEP が数値ではありません。</source>
        <translation>FROM, TO and STEP are not numbers.</translation>
    </message>
    <message>
        <source>STEP が 0 か、FROM から TO に向かいません。</source>
        <translation>STEP is 0 or does not lead from FROM to TO.</translation>
    </message>
    <message>
        <source>点が %1 を超えます。</source>
        <translation>More than %1 points.</translation>
    </message>
    <message>
        <source>値 %1: %2</source>
        <translation>Value %1: %2</translation>
    </message>
    <message>
        <source>出力を読む側が閉じられました。</source>
        <translation>The reader of the output has closed it.</translation>
    </message>
    <message>
        <source>出力先が閉じられています。</source>
        <translation>The output is closed.</translation>
    </message>
    <message>
        <source>標準出力</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>message</translation>
    </message>
</context>
<context>
    <name>ExerciseFile</name>
    <message>
        <source>演習データ %1 を開けませんでした。
%2</source>
        <translation>The exercise file %1 could not be opened.
%2</translation>
    </message>
    <message>
        <source>項目 %1: %2</source>
        <translation>Field %1: %2</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>number</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>whole number</translation>
    </message>
    <message>
        <source>%1 から %2 までの%3ではありません。</source>
        <translation>Not a %3 from %1 to %2.</translation>
    </message>
    <message>
        <source>有限の数値ではありません。</source>
        <translation>Not a finite number.</translation>
    </message>
    <message>
        <source>整数ではありません。</source>
        <translation>Not a whole number.</translation>
    </message>
    <message>
        <source>-1 から %1 までの選択ではありません。</source>
        <translation>Not a choice from -1 to %1.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 MiB を超えるファイルです。</source>
        <translation>The file is larger than 1 MiB.</translation>
    </message>
    <message>
        <source>空のファイルです。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>先頭にバイト順マーク (BOM) があります。</source>
        <translation>It starts with a byte-order mark (BOM).</translation>
    </message>
    <message>
        <source>%1 バイト目で JSON として読めません (%2)。</source>
        <translation>Not readable as JSON at byte %1 (%2).</translation>
    </message>
    <message>
        <source>%1 バイト目のキーに NUL 文字 (\u0000) があります。</source>
        <translation>The key at byte %1 holds a NUL character (\u0000).</translation>
    </message>
    <message>
        <source>二度あります。</source>
        <translation>It is there twice.</translation>
    </message>
    <message>
        <source>JSON のオブジェクトではありません。</source>
        <translation>Not a JSON object.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ではありません。</source>
        <translation>Not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>1 以上の整数ではありません。</source>
        <translation>Not a whole number of 1 or more.</translation>
    </message>
    <message>
        <source>版 %1 はこのプログラムより新しい形式です (読めるのは版 %2 まで)。</source>
        <translation>Version %1 is a newer format than this program&apos;s (it reads up to version %2).</translation>
    </message>
    <message>
        <source>文字列ではありません。</source>
        <translation>Not a string.</translation>
    </message>
    <message>
        <source>数値ではありません。</source>
        <translation>Not a number.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source> ほか %1 項目</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>演習データ %1 の次の項目は知らない項目なので無視しました:
%2</source>
        <translation>These fields of the exercise file %1 are unknown and were ignored:
%2</translation>
    </message>
    <message>
        <source>fixed、normal、lognormal、beta、uniform、gumbel のいずれでもありません。</source>
        <translation>Not one of fixed, normal, lognormal, beta, uniform, gumbel.</translation>
    </message>
    <message>
        <source>sd と cov の一方だけを指定してください。</source>
        <translation>Give only one of sd and cov.</translation>
    </message>
    <message>
        <source>lower と upper を指定してください。</source>
        <translation>Give lower and upper.</translation>
    </message>
    <message>
        <source>sd か cov を指定してください。</source>
        <translation>Give sd or cov.</translation>
    </message>
    <message>
        <source>%1 のいずれでもありません。</source>
        <translation>Not one of %1.</translation>
    </message>
    <message>
        <source>項目 %1</source>
        <translation>Field %1</translation>
    </message>
</context>
<context>
    <name>ExerciseSession</name>
    <message>
        <source> ほか %1 項目</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>演習データ %1 に保存された結果は、入力値から照査し直した結果と異なります。照査し直した結果を表示しています。
異なる項目: %2</source>
        <translation>The results saved in the exercise file %1 differ from those of verifying its inputs again. The results of the new verification are shown.
Fields that differ: %2</translation>
    </message>
    <message>
        <source>演習データを保存</source>
        <translation>Save Exercise Data</translation>
    </message>
    <message>
        <source>演習データを開く</source>
        <translation>Open Exercise Data</translation>
    </message>
    <message>
        <source>演習データ (*%1)</source>
        <translation>Exercise data (*%1)</translation>
    </message>
    <message>
        <source>演習データ</source>
        <translation>exercise</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>演習データの保存</source>
        <translation>Saving exercise data</translation>
    </message>
    <message>
        <source>注意：演習データ</source>
        <translation>Note: exercise data</translation>
    </message>
    <message>
        <source>無題の演習データ</source>
        <translation>the untitled exercise data</translation>
    </message>
    <message>
        <source>%1 への変更を保存しますか?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FieldLabel</name>
    <message>
        <source>照査方法 (0 入力値に基づく照査、1 最適なW/Cの計算)</source>
        <translation>method (0 verification of the entered values, 1 calculation of the optimal W/C)</translation>
    </message>
    <message>
        <source>中性化に関する照査</source>
        <translation>verification of carbonation</translation>
    </message>
    <message>
        <source>塩化物イオンに対する照査</source>
        <translation>verification of chloride ions</translation>
    </message>
    <message>
        <source>凍結融解作用に関する照査</source>
        <translation>verification of freezing and thawing</translation>
    </message>
    <message>
        <source>水密性の照査</source>
        <translation>verification of watertightness</translation>
    </message>
    <message>
        <source>材料係数 γc (0 手動入力、1 上面 1.3、2 上面以外 1.0、3 品質に差がない 1.0)</source>
        <translation>material factor γc (0 manual entry, 1 top surface 1.3, 2 other than the top surface 1.0, 3 no difference in quality 1.0)</translation>
    </message>
    <message>
        <source>環境作用 βe (0 乾燥しにくい環境 1.0、1 乾燥しやすい環境 1.6)</source>
        <translation>environmental action βe (0 environment that dries hardly 1.0, 1 environment that dries easily 1.6)</translation>
    </message>
    <message>
        <source>海岸からの区分</source>
        <translation>zone by the coast</translation>
    </message>
    <message>
        <source>海面からの高さ</source>
        <translation>height above sea level</translation>
    </message>
    <message>
        <source>海岸からの距離</source>
        <translation>distance from the coast</translation>
    </message>
    <message>
        <source>ひび割れ幅が許容値以下</source>
        <translation>crack width within the allowable value</translation>
    </message>
    <message>
        <source>Emin&#x3000;限界値の選択</source>
        <translation>Emin choice of the limit value</translation>
    </message>
    <message>
        <source>Ep の予測 (0 試験で求めた値、1 標準的な条件)</source>
        <translation>prediction of Ep (0 value found by testing, 1 standard conditions)</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>ファイルまたはフォルダーが見つかりません。</source>
        <translation>The file or folder was not found.</translation>
    </message>
    <message>
        <source>アクセスが拒否されました。</source>
        <translation>Access was denied.</translation>
    </message>
    <message>
        <source>フォルダーです。ファイルを指定してください。</source>
        <translation>This is a folder. Give a file.</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです。</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ファイルの大きさの上限を超えます。</source>
        <translation>The file would exceed the size limit.</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>シンボリックリンクの参照が多すぎます。</source>
        <translation>Too many levels of symbolic links.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source>入出力エラーが発生しました。</source>
        <translation>An input/output error occurred.</translation>
    </message>
    <message>
        <source>保存先のフォルダーが見つかりません。</source>
        <translation>The folder to save in was not found.</translation>
    </message>
    <message>
        <source>ファイル「%1」に保存できませんでした。
%2</source>
        <translation>The file &quot;%1&quot; could not be saved.
%2</translation>
    </message>
    <message>
        <source>エラー：</source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>PDF を作成できませんでした。</source>
        <translation>The PDF could not be made.</translation>
    </message>
</context>
<context>
    <name>GatheredMessages</name>
    <message>
        <source>ほか %1 件のメッセージがあります。</source>
        <translation>There are %1 more messages.</translation>
    </message>
    <message>
        <source>エラー：ファイルを開く</source>
        <translation>Error: opening a file</translation>
    </message>
</context>
<context>
    <name>HelpContents</name>
    <message>
        <source>照査方法・項目の選択</source>
        <translation>Method and items</translation>
    </message>
    <message>
        <source>共通事項</source>
        <translation>Common items</translation>
    </message>
    <message>
        <source>&lt;2．2&gt; 中性化</source>
        <translation>&lt;2.2&gt; Carbonation</translation>
    </message>
    <message>
        <source>&lt;2．3&gt; 塩化物イオン</source>
        <translation>&lt;2.3&gt; Chloride ions</translation>
    </message>
    <message>
        <source>&lt;2．4&gt; 凍結融解</source>
        <translation>&lt;2.4&gt; Freezing and thawing</translation>
    </message>
    <message>
        <source>&lt;2．7&gt; 水密性</source>
        <translation>&lt;2.7&gt; Watertightness</translation>
    </message>
    <message>
        <source>&lt;6．4．2&gt; 強度</source>
        <translation>&lt;6.4.2&gt; Strength</translation>
    </message>
    <message>
        <source>&lt;6．4．3&gt; 中性化速度係数</source>
        <translation>&lt;6.4.3&gt; Carbonation rate coefficient</translation>
    </message>
    <message>
        <source>&lt;6．4．4&gt; 拡散係数</source>
        <translation>&lt;6.4.4&gt; Chloride diffusion coefficient</translation>
    </message>
    <message>
        <source>&lt;6．4．5&gt; 相対動弾性係数</source>
        <translation>&lt;6.4.5&gt; Relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>&lt;6．4．8&gt; 透水係数</source>
        <translation>&lt;6.4.8&gt; Water permeability coefficient</translation>
    </message>
    <message>
        <source>Vorla ヘルプ</source>
        <translation>Vorla Help</translation>
    </message>
    <message>
        <source>照査の手順</source>
        <translation>The verification procedure</translation>
    </message>
    <message>
        <source>メイン画面と記号</source>
        <translation>The main window and its symbols</translation>
    </message>
    <message>
        <source>計算書</source>
        <translation>Calculation sheet</translation>
    </message>
    <message>
        <source>信頼性解析</source>
        <translation>Reliability analysis</translation>
    </message>
    <message>
        <source>メニュー・ツールバー・キー</source>
        <translation>Menus, toolbar and keys</translation>
    </message>
    <message>
        <source>ファイルと印刷</source>
        <translation>Files and printing</translation>
    </message>
    <message>
        <source>演習データと画面なしの照査</source>
        <translation>Exercise data and the verification without a screen</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>opening a file</translation>
    </message>
    <message>
        <source>ファイルの保存</source>
        <translation>saving a file</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>printing</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>整数</source>
        <translation>whole number</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>number</translation>
    </message>
    <message>
        <source>{min} から {max} までの{kind}を入力してください。</source>
        <translation>Enter a {kind} from {min} to {max}.</translation>
    </message>
    <message>
        <source>整数を入力してください。</source>
        <translation>Enter a whole number.</translation>
    </message>
    <message>
        <source>数値を入力してください。</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>エラー：予測値の回帰式</source>
        <translation>Error: regression of the predicted value</translation>
    </message>
    <message>
        <source>この回帰式では予測できません</source>
        <translation>This regression cannot predict the value</translation>
    </message>
    <message>
        <source>W/Cが低いので、示方書に記載されている係数は使えません</source>
        <translation>The W/C is low: the coefficients given in the standard cannot be used</translation>
    </message>
    <message>
        <source>警告：塩化物イオン拡大係数の回帰式</source>
        <translation>Warning: regression of the chloride diffusion coefficient</translation>
    </message>
    <message>
        <source>凍結融解作用に関して最適なW/Cを計算することはできません</source>
        <translation>The optimal W/C cannot be calculated for freezing and thawing action</translation>
    </message>
    <message>
        <source>注意：相対動弾性係数の照査</source>
        <translation>Note: verification of the relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>予期せぬエラー</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>エラー：塩分環境</source>
        <translation>Error: salt environment</translation>
    </message>
    <message>
        <source>設計かぶりが不足しています</source>
        <translation>The design cover is not sufficient</translation>
    </message>
    <message>
        <source>エラー：設計かぶり</source>
        <translation>Error: design cover</translation>
    </message>
    <message>
        <source>構造物の種類を選択してください</source>
        <translation>Choose the kind of structure</translation>
    </message>
    <message>
        <source>エラー：構造物係数</source>
        <translation>Error: structure factor</translation>
    </message>
    <message>
        <source>材料係数を入力してください</source>
        <translation>Enter the material factor</translation>
    </message>
    <message>
        <source>エラー：材料係数</source>
        <translation>Error: material factor</translation>
    </message>
    <message>
        <source>透水性に関して最適なW/Cを計算することはできません</source>
        <translation>The optimal W/C cannot be calculated for water permeability</translation>
    </message>
    <message>
        <source>注意：透水性に関する照査</source>
        <translation>Note: verification of water permeability</translation>
    </message>
    <message>
        <source>環境作用の程度を入力してください</source>
        <translation>Enter the environmental action</translation>
    </message>
    <message>
        <source>エラー：環境作用</source>
        <translation>Error: environmental action</translation>
    </message>
    <message>
        <source>海岸からの距離を入力してください</source>
        <translation>Enter the distance from the coast</translation>
    </message>
    <message>
        <source>エラー：コンクリート表面における塩化物イオン濃度</source>
        <translation>Error: surface concentration of chloride ions</translation>
    </message>
    <message>
        <source>相対動弾性係数の最小限界値を選択してください</source>
        <translation>Choose the limit value of the relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>エラー：相対動弾性係数の最小限界値</source>
        <translation>Error: limit value of the relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>{field}：{reason}</source>
        <translation>{field}: {reason}</translation>
    </message>
    <message>
        <source>この入力値は確率変数にできません</source>
        <translation>This input cannot be a random variable</translation>
    </message>
    <message>
        <source>平均値が有限の数ではありません</source>
        <translation>The mean is not a finite number</translation>
    </message>
    <message>
        <source>変動係数が有限の数ではありません</source>
        <translation>The coefficient of variation is not a finite number</translation>
    </message>
    <message>
        <source>標準偏差が有限の数ではありません</source>
        <translation>The standard deviation is not a finite number</translation>
    </message>
    <message>
        <source>変動係数が負の値です</source>
        <translation>The coefficient of variation is negative</translation>
    </message>
    <message>
        <source>標準偏差が負の値です</source>
        <translation>The standard deviation is negative</translation>
    </message>
    <message>
        <source>下限値と上限値は有限の数にしてください</source>
        <translation>Make the lower and upper bounds finite numbers</translation>
    </message>
    <message>
        <source>下限値が上限値以上です</source>
        <translation>The lower bound is not below the upper bound</translation>
    </message>
    <message>
        <source>対数正規分布の平均値は正の値にしてください</source>
        <translation>The mean of a lognormal distribution must be positive</translation>
    </message>
    <message>
        <source>ベータ分布の平均値が下限値と上限値の間にありません</source>
        <translation>The mean of the beta distribution is not between the lower and upper bounds</translation>
    </message>
    <message>
        <source>ベータ分布の標準偏差が下限値と上限値に対して大きすぎます</source>
        <translation>The standard deviation of the beta distribution is too large for its lower and upper bounds</translation>
    </message>
    <message>
        <source>サンプル数は 1 から 1000000000 までにしてください</source>
        <translation>Give a number of samples from 1 to 1000000000</translation>
    </message>
    <message>
        <source>中性化と塩化物イオンのどちらの照査項目も選ばれていません</source>
        <translation>Neither the carbonation nor the chloride ions verification item is selected</translation>
    </message>
    <message>
        <source>設計耐用期間が正の値ではありません</source>
        <translation>The design service life is not positive</translation>
    </message>
    <message>
        <source>目標信頼性指標が有限の数ではありません</source>
        <translation>The target reliability index is not a finite number</translation>
    </message>
    <message>
        <source>時刻は 0 以上の昇順にしてください</source>
        <translation>Give the times as 0 or more, in ascending order</translation>
    </message>
    <message>
        <source>入力画面を表示できないため、照査を中断します</source>
        <translation>The input form cannot be shown, so the verification is stopped</translation>
    </message>
    <message>
        <source>エラー：入力画面の表示</source>
        <translation>Error: showing the input form</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>中性化速度係数</source>
        <translation>Carbonation rate coefficient</translation>
    </message>
    <message>
        <source>塩化物イオンに対する拡散係数</source>
        <translation>Chloride diffusion coefficient</translation>
    </message>
    <message>
        <source>相対動弾性係数</source>
        <translation>Relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>透水係数</source>
        <translation>Water permeability coefficient</translation>
    </message>
    <message>
        <source>コンクリートの強度</source>
        <translation>Concrete strength</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>印刷ﾌﾟﾚﾋﾞｭｰ</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>印刷ｲﾒｰｼﾞ</source>
        <translation>Printed image</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>拡大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>ﾌﾟﾚﾋﾞｭｰを拡大</source>
        <translation>Enlarge the preview</translation>
    </message>
    <message>
        <source>縮小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>ﾌﾟﾚﾋﾞｭｰを縮小</source>
        <translation>Reduce the preview</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>1 ﾍﾟｰｼﾞ(&amp;T)</source>
        <translation>One Page (&amp;T)</translation>
    </message>
    <message>
        <source>1 ﾍﾟｰｼﾞずつ表示</source>
        <translation>Show one page at a time</translation>
    </message>
    <message>
        <source>2 ﾍﾟｰｼﾞ(&amp;T)</source>
        <translation>&amp;Two Pages</translation>
    </message>
    <message>
        <source>2 ﾍﾟｰｼﾞずつ表示</source>
        <translation>Show two pages at a time</translation>
    </message>
</context>
<context>
    <name>Reliability</name>
    <message>
        <source>mm/√年</source>
        <translation>mm/√year</translation>
    </message>
    <message>
        <source>cm²/年</source>
        <translation>cm²/year</translation>
    </message>
    <message>
        <source>入力値の間の相関は考慮していません（各入力値は互いに独立として扱います）。</source>
        <translation>Correlation between the inputs is not considered (each input is treated as independent of the others).</translation>
    </message>
    <message>
        <source>fib Bulletin 34『Model Code for Service Life Design』(2006)：かぶりは正規分布、標準偏差 8〜10 mm</source>
        <translation>fib Bulletin 34 Model Code for Service Life Design (2006): cover normally distributed, standard deviation 8 to 10 mm</translation>
    </message>
    <message>
        <source>文献による典型値なし（環境作用の程度の係数）</source>
        <translation>no typical value in the literature (environmental action factor)</translation>
    </message>
    <message>
        <source>fib Bulletin 34『Model Code for Service Life Design』(2006)：中性化抵抗性は対数正規分布、変動係数 0.2〜0.3</source>
        <translation>fib Bulletin 34 Model Code for Service Life Design (2006): resistance to carbonation lognormal, coefficient of variation 0.2 to 0.3</translation>
    </message>
    <message>
        <source>文献による典型値なし</source>
        <translation>no typical value in the literature</translation>
    </message>
    <message>
        <source>fib Bulletin 34『Model Code for Service Life Design』(2006)：鋼材腐食発生限界濃度は平均 0.6、標準偏差 0.15（結合材質量比 %、変動係数 0.25）</source>
        <translation>fib Bulletin 34 Model Code for Service Life Design (2006): critical chloride content mean 0.6, standard deviation 0.15 (% by mass of binder, coefficient of variation 0.25)</translation>
    </message>
    <message>
        <source>fib Bulletin 34『Model Code for Service Life Design』(2006)：表面塩化物イオン濃度は対数正規分布、変動係数 0.5 程度</source>
        <translation>fib Bulletin 34 Model Code for Service Life Design (2006): surface chloride concentration lognormal, coefficient of variation about 0.5</translation>
    </message>
    <message>
        <source>fib Bulletin 34『Model Code for Service Life Design』(2006)：塩化物イオン拡散係数の変動係数 0.2</source>
        <translation>fib Bulletin 34 Model Code for Service Life Design (2006): coefficient of variation of the chloride diffusion coefficient 0.2</translation>
    </message>
    <message>
        <source>計量の許容差（水・結合材 ±1〜2 %）を標準偏差とみなした目安</source>
        <translation>a guide that takes the batching tolerance (water and binder ±1 to 2 %) as the standard deviation</translation>
    </message>
</context>
<context>
    <name>ReliabilityCommand</name>
    <message>
        <source>余分な引数です。--reliability は演習データ一つを解析します。</source>
        <translation>Extra argument. --reliability analyses one exercise file.</translation>
    </message>
    <message>
        <source>演習データを一つ指定してください。</source>
        <translation>Give one exercise file.</translation>
    </message>
    <message>
        <source>1 から %1 までの整数を指定してください。</source>
        <translation>Give a whole number from 1 to %1.</translation>
    </message>
    <message>
        <source>0 以上の整数を指定してください。</source>
        <translation>Give a whole number of 0 or more.</translation>
    </message>
    <message>
        <source>演習データと同じファイルです。別のファイルを指定してください。</source>
        <translation>This is the exercise file itself. Give another file.</translation>
    </message>
    <message>
        <source>
信頼性解析 (画面なし):
  vorla --reliability &lt;演習データ&gt; [--samples N] [--seed S] [--method mc|lhs|form]
        [--jobs N] [--format csv|json] [--output ファイル] [--factors]
  演習データの &quot;random&quot; に指定した確率変数で、中性化と塩化物イオンの鋼材位置への到達確率 Pf と
  信頼性指標 β を 1 年から 1.5 t 年まで年ごとに出力します。--samples はサンプル数 (1〜1000000000、
  既定 100000)、--seed は乱数の種 (既定 1)、--method は解析法 (mc 既定、lhs、form)、--factors は
  照査の安全係数を含めた設計値で解析します。
</source>
        <translation>
Reliability analysis (without a window):
  vorla --reliability &lt;exercise-file&gt; [--samples N] [--seed S] [--method mc|lhs|form]
        [--jobs N] [--format csv|json] [--output file] [--factors]
  With the random variables given in the exercise file&apos;s &quot;random&quot;, writes for every year from 1
  to 1.5 t the probability Pf that carbonation or chloride ions reach the steel, and the
  reliability index β. --samples is the number of samples (1 to 1000000000, default 100000),
  --seed the seed of the random numbers (default 1), --method the method (mc by default, lhs,
  form), and --factors analyses the design values with the verification&apos;s safety factors.
</translation>
    </message>
</context>
<context>
    <name>ResultPrinter</name>
    <message>
        <source>印刷を開始できませんでした。プリンターの設定を確認してください。</source>
        <translation>Printing could not be started. Check the printer&apos;s set-up.</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>Could not print.</translation>
    </message>
    <message>
        <source>プリンター %1 が見つかりません。</source>
        <translation>The printer %1 was not found.</translation>
    </message>
    <message>
        <source>プリンターが設定されていません。</source>
        <translation>No printer is set up.</translation>
    </message>
    <message>
        <source>ﾌﾟﾘﾝﾀの設定</source>
        <translation>Printer Setup</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>α_{p}、判定と予測耐用年数</source>
        <translation>α_{p}, verdict and predicted service life</translation>
    </message>
    <message>
        <source>必要な W/C</source>
        <translation>required W/C</translation>
    </message>
    <message>
        <source>α_{p}の精度に対する安全係数</source>
        <translation>safety factor for the accuracy of α_{p}</translation>
    </message>
    <message>
        <source>予測値の回帰式の係数</source>
        <translation>coefficients of the regression formula of the predicted value</translation>
    </message>
    <message>
        <source>中性化速度係数の特性値</source>
        <translation>characteristic value of the carbonation rate coefficient</translation>
    </message>
    <message>
        <source>中性化に有効な結合材の量（フライアッシュは含めない）</source>
        <translation>binder effective against carbonation (fly ash not included)</translation>
    </message>
    <message>
        <source>中性化速度係数の予測値</source>
        <translation>predicted value of the carbonation rate coefficient</translation>
    </message>
    <message>
        <source>中性化</source>
        <translation>Carbonation</translation>
    </message>
    <message>
        <source>予測耐用年数（予測中性化深さが y_{d} に達する年数）</source>
        <translation>predicted service life (years until the predicted carbonation depth reaches y_{d})</translation>
    </message>
    <message>
        <source>γ_{cb}·γ_{p}·α_{p}·β_{e}·γ_{c}·√t_{p} = y_{d} より </source>
        <translation>γ_{cb}·γ_{p}·α_{p}·β_{e}·γ_{c}·√t_{p} = y_{d} hence </translation>
    </message>
    <message>
        <source>許容される最大の予測値</source>
        <translation>largest allowable predicted value</translation>
    </message>
    <message>
        <source>γ_{p}·α_{p} / α_{k} = 1.0 より α_{p} = α_{k} / γ_{p}</source>
        <translation>γ_{p}·α_{p} / α_{k} = 1.0 hence α_{p} = α_{k} / γ_{p}</translation>
    </message>
    <message>
        <source>結合材の量</source>
        <translation>binder content</translation>
    </message>
    <message>
        <source>必要なW/C</source>
        <translation>required W/C</translation>
    </message>
    <message>
        <source>普通ポルトランドセメント: a = 4.5, b = 0.14, c = −8.47</source>
        <translation>OPC: a = 4.5, b = 0.14, c = −8.47</translation>
    </message>
    <message>
        <source>高炉スラグを用いる場合: a = 19.5, b = −13.8, c = −5.74</source>
        <translation>with blast-furnace slag: a = 19.5, b = −13.8, c = −5.74</translation>
    </message>
    <message>
        <source>フライアッシュを用いる場合: 係数は与えられていない（a = b = c = 0 から入力）</source>
        <translation>with fly ash: no coefficients given (entered, starting from a = b = c = 0)</translation>
    </message>
    <message>
        <source>高炉スラグ、W/B &lt; 0.354: 係数は使えない（a = b = c = 0 から入力）</source>
        <translation>blast-furnace slag, W/B &lt; 0.354: the coefficients do not apply (entered, starting from a = b = c = 0)</translation>
    </message>
    <message>
        <source>D_{p}、判定と予測耐用年数</source>
        <translation>D_{p}, verdict and predicted service life</translation>
    </message>
    <message>
        <source>回帰式の係数の初期値: </source>
        <translation>initial coefficients of the regression formula: </translation>
    </message>
    <message>
        <source>D_{p}の精度に対する安全係数</source>
        <translation>safety factor for the accuracy of D_{p}</translation>
    </message>
    <message>
        <source>拡散係数の予測式の係数</source>
        <translation>coefficients of the prediction formula of the diffusion coefficient</translation>
    </message>
    <message>
        <source>塩化物イオンの拡散係数の特性値</source>
        <translation>characteristic value of the chloride diffusion coefficient</translation>
    </message>
    <message>
        <source>水結合材比</source>
        <translation>water-binder ratio (W/B)</translation>
    </message>
    <message>
        <source>予測式の指数</source>
        <translation>exponent of the prediction formula</translation>
    </message>
    <message>
        <source>log D_{p} = a(W/C)² + b(W/C) + c、e = a·x² + b·x + c + 7.0</source>
        <translation>log D_{p} = a(W/C)² + b(W/C) + c, e = a·x² + b·x + c + 7.0</translation>
    </message>
    <message>
        <source>放物線の頂点（v ≤ W/B なら予測できる）</source>
        <translation>vertex of the parabola (predictable if v ≤ W/B)</translation>
    </message>
    <message>
        <source>拡散係数の予測値</source>
        <translation>predicted value of the chloride diffusion coefficient</translation>
    </message>
    <message>
        <source>塩化物イオン</source>
        <translation>Chloride ions</translation>
    </message>
    <message>
        <source>予測耐用年数（鋼材位置の予測濃度が C_{d} に達する年数）</source>
        <translation>predicted service life (years until the predicted concentration at the steel reaches C_{d})</translation>
    </message>
    <message>
        <source>より t_{p} = t·D_{d} / (γ_{c}·γ_{p}·D_{p})</source>
        <translation>hence t_{p} = t·D_{d} / (γ_{c}·γ_{p}·D_{p})</translation>
    </message>
    <message>
        <source>判別式（d ≥ 0 なら解がある）</source>
        <translation>discriminant (a solution exists if d ≥ 0)</translation>
    </message>
    <message>
        <source>d &lt; 0: 解がない</source>
        <translation>d &lt; 0: no solution</translation>
    </message>
    <message>
        <source>E_{p} と判定</source>
        <translation>E_{p} and verdict</translation>
    </message>
    <message>
        <source>E_{p}の精度に関する安全係数</source>
        <translation>safety factor for the accuracy of E_{p}</translation>
    </message>
    <message>
        <source>相対動弾性係数の特性値</source>
        <translation>characteristic value of the relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>凍結融解試験を行い、相対動弾性係数の予測値が分かっている場合</source>
        <translation>a freezing and thawing test gave the predicted value of the relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>凍結融解作用条件が試験と同程度で、標準の材料を選定し空気量が4-7%である場合</source>
        <translation>freezing and thawing conditions like the test&apos;s, standard materials and an air content of 4-7%</translation>
    </message>
    <message>
        <source>上記以外の場合</source>
        <translation>other cases</translation>
    </message>
    <message>
        <source>予測値の求め方</source>
        <translation>how the predicted value is found</translation>
    </message>
    <message>
        <source>相対動弾性係数の予測値（凍結融解試験による）</source>
        <translation>predicted value of the relative dynamic modulus of elasticity (from a freezing and thawing test)</translation>
    </message>
    <message>
        <source>凍結融解</source>
        <translation>Freezing and thawing</translation>
    </message>
    <message>
        <source>水結合材比（%）</source>
        <translation>water-binder ratio (W/B) (%)</translation>
    </message>
    <message>
        <source>相対動弾性係数の予測値</source>
        <translation>predicted value of the relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>必要な予測値</source>
        <translation>required predicted value</translation>
    </message>
    <message>
        <source>γ_{p}·E_{k} / E_{p} = 1.0 より E_{p} = γ_{p}·E_{k}</source>
        <translation>γ_{p}·E_{k} / E_{p} = 1.0 hence E_{p} = γ_{p}·E_{k}</translation>
    </message>
    <message>
        <source>W/C（%）</source>
        <translation>W/C (%)</translation>
    </message>
    <message>
        <source>上記以外の場合: 予測できない</source>
        <translation>other cases: cannot be predicted</translation>
    </message>
    <message>
        <source>K_{p} と判定</source>
        <translation>K_{p} and verdict</translation>
    </message>
    <message>
        <source>透水係数の予測値</source>
        <translation>predicted value of the water permeability coefficient</translation>
    </message>
    <message>
        <source>予測値の精度に関する安全係数</source>
        <translation>safety factor for the accuracy of the predicted value</translation>
    </message>
    <message>
        <source>透水係数の特性値</source>
        <translation>characteristic value of the water permeability coefficient</translation>
    </message>
    <message>
        <source>水密性</source>
        <translation>Watertightness</translation>
    </message>
    <message>
        <source>W/B、f&apos;_{cp} と判定</source>
        <translation>W/B, f&apos;_{cp} and verdict</translation>
    </message>
    <message>
        <source>必要な W/B</source>
        <translation>required W/B</translation>
    </message>
    <message>
        <source>コンクリートの設計基準強度</source>
        <translation>design strength of the concrete</translation>
    </message>
    <message>
        <source>水</source>
        <translation>water</translation>
    </message>
    <message>
        <source>フライアッシュ</source>
        <translation>fly ash</translation>
    </message>
    <message>
        <source>高炉スラグ</source>
        <translation>blast-furnace slag</translation>
    </message>
    <message>
        <source>強度計算の係数</source>
        <translation>coefficients of the strength formula</translation>
    </message>
    <message>
        <source>圧縮強度の変動係数</source>
        <translation>coefficient of variation of the compressive strength</translation>
    </message>
    <message>
        <source>強度の安全係数</source>
        <translation>safety factor of the strength</translation>
    </message>
    <message>
        <source>圧縮強度の予測値</source>
        <translation>predicted compressive strength</translation>
    </message>
    <message>
        <source>強度</source>
        <translation>Concrete strength</translation>
    </message>
    <message>
        <source>必要な水結合材比</source>
        <translation>required water-binder ratio (W/B)</translation>
    </message>
    <message>
        <source>f&apos;_{cp} = γ_{p}·f&apos;_{ck} とおき W/B = b / (γ_{p}·f&apos;_{ck} − a)</source>
        <translation>with f&apos;_{cp} = γ_{p}·f&apos;_{ck}, W/B = b / (γ_{p}·f&apos;_{ck} − a)</translation>
    </message>
    <message>
        <source>モンテカルロ法（MC）</source>
        <translation>Monte Carlo simulation (MC)</translation>
    </message>
    <message>
        <source>ラテン超方格サンプリング（LHS）</source>
        <translation>Latin hypercube sampling (LHS)</translation>
    </message>
    <message>
        <source>一次信頼性理論（FORM）</source>
        <translation>First-order reliability method (FORM)</translation>
    </message>
    <message>
        <source>確定値</source>
        <translation>Fixed value</translation>
    </message>
    <message>
        <source>正規分布</source>
        <translation>Normal distribution</translation>
    </message>
    <message>
        <source>対数正規分布</source>
        <translation>Lognormal distribution</translation>
    </message>
    <message>
        <source>ベータ分布</source>
        <translation>Beta distribution</translation>
    </message>
    <message>
        <source>一様分布</source>
        <translation>Uniform distribution</translation>
    </message>
    <message>
        <source>ガンベル分布（最大値）</source>
        <translation>Gumbel distribution (maxima)</translation>
    </message>
    <message>
        <source>設計かぶり</source>
        <translation>design cover</translation>
    </message>
    <message>
        <source>環境作用の程度を表す係数</source>
        <translation>environmental action factor</translation>
    </message>
    <message>
        <source>海面からの高さ</source>
        <translation>height above sea level</translation>
    </message>
    <message>
        <source>海岸からの距離</source>
        <translation>distance from the coast</translation>
    </message>
    <message>
        <source>鋼材腐食発生限界濃度</source>
        <translation>critical concentration</translation>
    </message>
    <message>
        <source>表面の塩化物イオン濃度</source>
        <translation>surface concentration</translation>
    </message>
    <message>
        <source>単位水量</source>
        <translation>unit water content</translation>
    </message>
    <message>
        <source>単位セメント量</source>
        <translation>unit cement content</translation>
    </message>
    <message>
        <source>単位フライアッシュ量</source>
        <translation>unit fly ash content</translation>
    </message>
    <message>
        <source>単位高炉スラグ微粉末量</source>
        <translation>unit blast-furnace slag content</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>確率変数とした入力値はありません（全て照査の値に固定）。</source>
        <translation>No entered value is a random variable (all are fixed at the verification&apos;s values).</translation>
    </message>
    <message>
        <source>ここに挙げない入力値は照査の値に固定しています。入力値の間の相関は考慮していません。</source>
        <translation>Entered values not listed here are fixed at the verification&apos;s values. Correlations between the entered values are not considered.</translation>
    </message>
    <message>
        <source>中性化の限界状態関数</source>
        <translation>limit state function of carbonation</translation>
    </message>
    <message>
        <source>塩化物イオンの限界状態関数</source>
        <translation>limit state function of chloride ions</translation>
    </message>
    <message>
        <source>{item}：鋼材腐食発生確率（τ = t = {t} 年）</source>
        <translation>{item}: probability of the onset of steel corrosion (τ = t = {t} years)</translation>
    </message>
    <message>
        <source>{item}：P_{f}(t) の 95 % 信頼区間</source>
        <translation>{item}: 95 % confidence interval of P_{f}(t)</translation>
    </message>
    <message>
        <source> 〜 </source>
        <translation> to </translation>
    </message>
    <message>
        <source>{item}：信頼性指標</source>
        <translation>{item}: reliability index</translation>
    </message>
    <message>
        <source> ＜ </source>
        <translation> &lt; </translation>
    </message>
    <message>
        <source>{item}：{p} % の標本が腐食発生に達する時間</source>
        <translation>{item}: time until {p} % of the samples reach the onset of corrosion</translation>
    </message>
    <message>
        <source>年</source>
        <translation>years</translation>
    </message>
    <message>
        <source>解析方法</source>
        <translation>analysis method</translation>
    </message>
    <message>
        <source>標本数</source>
        <translation>number of samples</translation>
    </message>
    <message>
        <source>乱数の種</source>
        <translation>random seed</translation>
    </message>
    <message>
        <source>目標信頼性指標</source>
        <translation>target reliability index</translation>
    </message>
    <message>
        <source>部分安全係数</source>
        <translation>partial safety factors</translation>
    </message>
    <message>
        <source>含める（照査の設計値）</source>
        <translation>included (the verification&apos;s design values)</translation>
    </message>
    <message>
        <source>含めない</source>
        <translation>not included</translation>
    </message>
    <message>
        <source>中性化と塩化物イオンのどちらの照査も選択されていません。</source>
        <translation>Neither carbonation nor chloride ions is selected for verification.</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>{item}の照査</source>
        <translation>verification of {item}</translation>
    </message>
    <message>
        <source>予測できません</source>
        <translation>cannot be predicted</translation>
    </message>
    <message>
        <source> 年</source>
        <translation> years</translation>
    </message>
    <message>
        <source>表 {number}&#x3000;{caption}</source>
        <translation>Table {number}: {caption}</translation>
    </message>
    <message>
        <source>計算の値</source>
        <translation>calculated values</translation>
    </message>
    <message>
        <source>{mark}（{why}）</source>
        <translation>{mark} ({why})</translation>
    </message>
    <message>
        <source>照査項目に選択されていません</source>
        <translation>not selected for verification</translation>
    </message>
    <message>
        <source>入力画面で中断されました</source>
        <translation>aborted in the input form</translation>
    </message>
    <message>
        <source>この項目に達する前に中断されました</source>
        <translation>aborted before this item was reached</translation>
    </message>
    <message>
        <source>入力画面を表示できませんでした</source>
        <translation>the input form could not be shown</translation>
    </message>
    <message>
        <source>まだ照査していません</source>
        <translation>not verified yet</translation>
    </message>
    <message>
        <source>第{run}回の実行の結果</source>
        <translation>result of run {run}</translation>
    </message>
    <message>
        <source>節</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>意味</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>数値の代入</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>支配的</source>
        <translation>governing</translation>
    </message>
    <message>
        <source>結果の欄：</source>
        <translation>Result box: </translation>
    </message>
    <message>
        <source>入力値に基づく照査</source>
        <translation>verification of the entered values</translation>
    </message>
    <message>
        <source>最適なW/Cの計算</source>
        <translation>calculation of the optimal W/C</translation>
    </message>
    <message>
        <source>未選択</source>
        <translation>not selected</translation>
    </message>
    <message>
        <source>NG：</source>
        <translation>NG: </translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>{symbol} ≤ {limit}（{item}が支配的）</source>
        <translation>{symbol} ≤ {limit} ({item} governs)</translation>
    </message>
    <message>
        <source>すべての項目が OK</source>
        <translation>all items OK</translation>
    </message>
    <message>
        <source>その後、入力画面で中断されました</source>
        <translation>then aborted in the input form</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation> </translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>必要なW/Cのまとめ</source>
        <translation>Summary of the required W/C</translation>
    </message>
    <message>
        <source>照査結果のまとめ（照査比 = 左辺 ÷ 右辺）</source>
        <translation>Summary of the verification results (utilisation = left side ÷ right side)</translation>
    </message>
    <message>
        <source>各項目が必要とする W/C と総合判定</source>
        <translation>the W/C each item requires and the overall verdict</translation>
    </message>
    <message>
        <source>各項目の判定と総合判定</source>
        <translation>the verdict of each item and the overall verdict</translation>
    </message>
    <message>
        <source>（計算値 {wc}）</source>
        <translation> (calculated {wc})</translation>
    </message>
    <message>
        <source>；予測耐用年数 {life}</source>
        <translation>; predicted service life {life}</translation>
    </message>
    <message>
        <source>第{aborted}回の実行は「{step}」で中断されました。この計算書は最後まで実行した第{run}回の実行の結果です。</source>
        <translation>Run {aborted} was aborted at &quot;{step}&quot;. This calculation sheet is the result of run {run}, the last one that ran to the end.</translation>
    </message>
    <message>
        <source>設計耐用年数、かぶり、構造物係数と材料係数</source>
        <translation>design service life, cover, structure factor and material factor</translation>
    </message>
    <message>
        <source>構造物の設計耐用年数</source>
        <translation>design service life of the structure</translation>
    </message>
    <message>
        <source>構造物の設計かぶり</source>
        <translation>design cover of the structure</translation>
    </message>
    <message>
        <source>中性化残り</source>
        <translation>carbonation margin</translation>
    </message>
    <message>
        <source>塩化物イオンの照査あり: c_{k} = 25 mm</source>
        <translation>chloride ions verified: c_{k} = 25 mm</translation>
    </message>
    <message>
        <source>塩化物イオンの照査なし: c_{k} = 10 mm</source>
        <translation>chloride ions not verified: c_{k} = 10 mm</translation>
    </message>
    <message>
        <source>設計かぶりの確認</source>
        <translation>check of the design cover</translation>
    </message>
    <message>
        <source>満足</source>
        <translation>satisfied</translation>
    </message>
    <message>
        <source>構造物係数</source>
        <translation>structure factor</translation>
    </message>
    <message>
        <source>重要構造物: γ_{i} = 1.1</source>
        <translation>important structure: γ_{i} = 1.1</translation>
    </message>
    <message>
        <source>一般: γ_{i} = 1.0</source>
        <translation>general: γ_{i} = 1.0</translation>
    </message>
    <message>
        <source>手動入力</source>
        <translation>entered by hand</translation>
    </message>
    <message>
        <source>設計箇所が構造物の上面の部位: γ_{c} = 1.3</source>
        <translation>designed part on the top face of the structure: γ_{c} = 1.3</translation>
    </message>
    <message>
        <source>設計箇所が構造物の上面以外の部位: γ_{c} = 1.0</source>
        <translation>designed part other than the top face: γ_{c} = 1.0</translation>
    </message>
    <message>
        <source>品質に差が生じない場合: γ_{c} = 1.0</source>
        <translation>no difference in quality: γ_{c} = 1.0</translation>
    </message>
    <message>
        <source>コンクリートの材料係数</source>
        <translation>material factor of the concrete</translation>
    </message>
    <message>
        <source>限界中性化深さから α_{k} まで</source>
        <translation>from the limit depth to α_{k}</translation>
    </message>
    <message>
        <source>限界中性化深さ</source>
        <translation>limit depth</translation>
    </message>
    <message>
        <source>設計中性化深さ</source>
        <translation>carbonation depth (design value)</translation>
    </message>
    <message>
        <source>γ_{i}·y_{d} / y_{lim} ≤ 1.0 より y_{d} = y_{lim} / γ_{i}</source>
        <translation>γ_{i}·y_{d} / y_{lim} ≤ 1.0 hence y_{d} = y_{lim} / γ_{i}</translation>
    </message>
    <message>
        <source>乾燥しがたい環境（北向きの面など）: β_{e} = 1.0</source>
        <translation>environment that dries hardly (north faces etc.): β_{e} = 1.0</translation>
    </message>
    <message>
        <source>乾燥しやすい環境（南向きの面など）: β_{e} = 1.6</source>
        <translation>environment that dries easily (south faces etc.): β_{e} = 1.6</translation>
    </message>
    <message>
        <source>α_{d}の安全係数</source>
        <translation>safety factor of α_{d}</translation>
    </message>
    <message>
        <source>設計耐用年数の平方根</source>
        <translation>square root of the design service life</translation>
    </message>
    <message>
        <source>中性化速度係数の設計値</source>
        <translation>design value of the carbonation rate coefficient</translation>
    </message>
    <message>
        <source>y_{d} = γ_{cb}·α_{d}·√t より α_{d} = y_{d} / (γ_{cb}·√t)</source>
        <translation>y_{d} = γ_{cb}·α_{d}·√t hence α_{d} = y_{d} / (γ_{cb}·√t)</translation>
    </message>
    <message>
        <source>α_{d} = α_{k}·β_{e}·γ_{c} より α_{k} = α_{d} / (β_{e}·γ_{c})</source>
        <translation>α_{d} = α_{k}·β_{e}·γ_{c} hence α_{k} = α_{d} / (β_{e}·γ_{c})</translation>
    </message>
    <message>
        <source>飛沫帯</source>
        <translation>splash zone</translation>
    </message>
    <message>
        <source>汀線付近</source>
        <translation>near the shoreline</translation>
    </message>
    <message>
        <source>飛沫帯・汀線付近</source>
        <translation>splash zone and near the shoreline</translation>
    </message>
    <message>
        <source>それ以外</source>
        <translation>elsewhere</translation>
    </message>
    <message>
        <source>表面の濃度 C_{o} から D_{k} まで</source>
        <translation>from the surface concentration C_{o} to D_{k}</translation>
    </message>
    <message>
        <source>C_{o} の表: {where}、{condition} の行を適用</source>
        <translation>table of C_{o}: row {where}, {condition} applied</translation>
    </message>
    <message>
        <source>式の値が負のため C_{o} = 0</source>
        <translation>the formula is negative, so C_{o} = 0</translation>
    </message>
    <message>
        <source>コンクリート表面における塩化物イオン濃度</source>
        <translation>surface concentration</translation>
    </message>
    <message>
        <source>C_{d}のばらつきを考慮した安全係数</source>
        <translation>safety factor for the scatter of C_{d}</translation>
    </message>
    <message>
        <source>設計塩化物イオン濃度</source>
        <translation>design concentration</translation>
    </message>
    <message>
        <source>γ_{i}·C_{d} / C_{lim} ≤ 1.0 より C_{d} = C_{lim} / γ_{i}</source>
        <translation>γ_{i}·C_{d} / C_{lim} ≤ 1.0 hence C_{d} = C_{lim} / γ_{i}</translation>
    </message>
    <message>
        <source>逆誤差関数の引数</source>
        <translation>argument of the inverse error function</translation>
    </message>
    <message>
        <source>逆誤差関数の値</source>
        <translation>value of the inverse error function</translation>
    </message>
    <message>
        <source>ひび割れが許容ひび割れ幅以下: D_{d} に 2/3 を乗じる</source>
        <translation>cracks within the allowable crack width: D_{d} multiplied by 2/3</translation>
    </message>
    <message>
        <source>塩化物イオンの拡散係数の設計値</source>
        <translation>design value of the chloride diffusion coefficient</translation>
    </message>
    <message>
        <source>C_{d} = γ_{cl}·C_{o}·(1 − erf(0.1·c / (2√(D_{d}·t)))) より D_{d} = </source>
        <translation>C_{d} = γ_{cl}·C_{o}·(1 − erf(0.1·c / (2√(D_{d}·t)))) hence D_{d} = </translation>
    </message>
    <message>
        <source>しばしば水で飽和される場合</source>
        <translation>often saturated with water</translation>
    </message>
    <message>
        <source>普通の露出状態の場合</source>
        <translation>normal exposure</translation>
    </message>
    <message>
        <source>気象状況が激しい場合または凍結融解がしばしば繰り返される場合・断面が薄い場合</source>
        <translation>severe weather or frequent freezing and thawing, thin section</translation>
    </message>
    <message>
        <source>気象状況が激しい場合または凍結融解がしばしば繰り返される場合・断面が一般の場合</source>
        <translation>severe weather or frequent freezing and thawing, ordinary section</translation>
    </message>
    <message>
        <source>気象作用が激しくない場合、氷点下の気温になることがまれな場合・断面が薄い場合</source>
        <translation>mild weather, temperatures below freezing rare, thin section</translation>
    </message>
    <message>
        <source>気象作用が激しくない場合、氷点下の気温になることがまれな場合・断面が一般の場合</source>
        <translation>mild weather, temperatures below freezing rare, ordinary section</translation>
    </message>
    <message>
        <source>E_{min} から E_{k} まで</source>
        <translation>from E_{min} to E_{k}</translation>
    </message>
    <message>
        <source>相対動弾性係数の最小限界値</source>
        <translation>limit value of the relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>表の欄: {row}／{column}</source>
        <translation>table cell: {row} / {column}</translation>
    </message>
    <message>
        <source>相対動弾性係数の設計値</source>
        <translation>design value of the relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>γ_{i}·E_{min} / E_{d} ≤ 1.0 より E_{d} = γ_{i}·E_{min}</source>
        <translation>γ_{i}·E_{min} / E_{d} ≤ 1.0 hence E_{d} = γ_{i}·E_{min}</translation>
    </message>
    <message>
        <source>γ_{c}·E_{d} が 100 を超えるため E_{k} = 100</source>
        <translation>γ_{c}·E_{d} exceeds 100, so E_{k} = 100</translation>
    </message>
    <message>
        <source>K_{d} と K_{k}</source>
        <translation>K_{d} and K_{k}</translation>
    </message>
    <message>
        <source>単位時間あたりの許容透水量</source>
        <translation>allowable permeation per unit time</translation>
    </message>
    <message>
        <source>コンクリートの全断面積</source>
        <translation>total section area of the concrete</translation>
    </message>
    <message>
        <source>構造物内面と外面の水頭差</source>
        <translation>head difference between the inner and outer faces</translation>
    </message>
    <message>
        <source>設計断面厚さ</source>
        <translation>section thickness</translation>
    </message>
    <message>
        <source>Q_{d}のばらつきを考慮した安全係数</source>
        <translation>safety factor for the scatter of Q_{d}</translation>
    </message>
    <message>
        <source>コンクリートの材料係数（この照査のもの）</source>
        <translation>material factor of the concrete (of this verification)</translation>
    </message>
    <message>
        <source>透水係数の設計値</source>
        <translation>design value of the water permeability coefficient</translation>
    </message>
    <message>
        <source>γ_{i}·Q_{d} / Q_{max} ≤ 1.0、Q_{d} = γ_{pn}·K_{d}·A·h / L より </source>
        <translation>γ_{i}·Q_{d} / Q_{max} ≤ 1.0, Q_{d} = γ_{pn}·K_{d}·A·h / L hence </translation>
    </message>
    <message>
        <source>支配的なW/C: </source>
        <translation>Governing W/C: </translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>照査比</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>図 %1&#x3000;</source>
        <translation>Figure %1: </translation>
    </message>
    <message>
        <source>（支配的）</source>
        <translation> (governing)</translation>
    </message>
    <message>
        <source>第%1回の実行</source>
        <translation>Run %1</translation>
    </message>
    <message>
        <source>照査方法: </source>
        <translation>Method: </translation>
    </message>
    <message>
        <source>照査項目: </source>
        <translation>Items: </translation>
    </message>
    <message>
        <source>総合判定</source>
        <translation>Overall verdict</translation>
    </message>
    <message>
        <source>まだ照査が実行されていません。</source>
        <translation>No verification has been run yet.</translation>
    </message>
    <message>
        <source>未照査</source>
        <translation>not verified</translation>
    </message>
    <message>
        <source>計算書</source>
        <translation>Calculation sheet</translation>
    </message>
    <message>
        <source>・</source>
        <translation>• </translation>
    </message>
    <message>
        <source>平均値は照査の値</source>
        <translation>the mean is the verification&apos;s value</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>未照査</source>
        <translation>not verified</translation>
    </message>
    <message>
        <source>NG：</source>
        <translation>NG: </translation>
    </message>
    <message>
        <source>（計算値 </source>
        <translation> (calculated </translation>
    </message>
    <message>
        <source>；予測耐用年数 </source>
        <translation>; predicted service life </translation>
    </message>
    <message>
        <source>が支配的</source>
        <translation> governs</translation>
    </message>
    <message>
        <source>の照査</source>
        <translation> verification</translation>
    </message>
    <message>
        <source>とおき</source>
        <translation>, with</translation>
    </message>
    <message>
        <source>より</source>
        <translation>hence</translation>
    </message>
    <message>
        <source>なら解がある</source>
        <translation>a solution exists if</translation>
    </message>
    <message>
        <source>解がない</source>
        <translation>no solution</translation>
    </message>
    <message>
        <source>表の欄</source>
        <translation>table cell</translation>
    </message>
    <message>
        <source>回帰式の係数の初期値</source>
        <translation>initial coefficients of the regression formula</translation>
    </message>
    <message>
        <source>信頼区間</source>
        <translation>confidence interval</translation>
    </message>
    <message>
        <source>の標本が腐食発生に達する時間</source>
        <translation>of the samples reach the onset of corrosion</translation>
    </message>
    <message>
        <source>鋼材腐食発生確率</source>
        <translation>probability of the onset of steel corrosion</translation>
    </message>
    <message>
        <source>信頼性指標</source>
        <translation>reliability index</translation>
    </message>
    <message>
        <source>中性化</source>
        <translation>carbonation</translation>
    </message>
    <message>
        <source>塩化物イオン</source>
        <translation>chloride ions</translation>
    </message>
    <message>
        <source>凍結融解</source>
        <translation>freezing and thawing</translation>
    </message>
    <message>
        <source>水密性</source>
        <translation>watertightness</translation>
    </message>
    <message>
        <source>強度</source>
        <translation>concrete strength</translation>
    </message>
    <message>
        <source>/√年</source>
        <translation>/√year</translation>
    </message>
    <message>
        <source>/年</source>
        <translation>/year</translation>
    </message>
    <message>
        <source> 年</source>
        <translation> years</translation>
    </message>
    <message>
        <source>年</source>
        <translation>years</translation>
    </message>
    <message>
        <source>「</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>」</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>／</source>
        <translation> / </translation>
    </message>
    <message>
        <source>＜</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>〜</source>
        <translation>to</translation>
    </message>
    <message>
        <source>．</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation> </translation>
    </message>
    <message>
        <source> の行を適用</source>
        <translation> row applied</translation>
    </message>
    <message>
        <source> の表</source>
        <translation> table</translation>
    </message>
    <message>
        <source>飛沫帯・汀線付近</source>
        <translation>splash zone and near the shoreline</translation>
    </message>
    <message>
        <source>飛沫帯</source>
        <translation>splash zone</translation>
    </message>
    <message>
        <source>汀線付近</source>
        <translation>near the shoreline</translation>
    </message>
    <message>
        <source>それ以外</source>
        <translation>elsewhere</translation>
    </message>
    <message>
        <source>目標を満たす</source>
        <translation>meets the target</translation>
    </message>
    <message>
        <source>目標を満たさない</source>
        <translation>does not meet the target</translation>
    </message>
    <message>
        <source> の 95 % 信頼区間</source>
        <translation> 95 % confidence interval</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>起動中の Vorla が応答しないため、次のファイルを開けませんでした。
%1
起動中の Vorla が応答するようになってから、もう一度開いてください。</source>
        <translation>The running Vorla does not answer, so these files could not be opened:
%1
Open them again once the running Vorla answers.</translation>
    </message>
</context>
<context>
    <name>StepForm</name>
    <message>
        <source>単位体積あたりの質量</source>
        <translation>Mass per unit volume</translation>
    </message>
    <message>
        <source>結合材の構成比率（合計１）</source>
        <translation>Proportions of the binder (sum 1)</translation>
    </message>
    <message>
        <source>気象状況が激しい場合または凍結融解がしばしば繰り返される場合</source>
        <translation>Severe weather, or frequently repeated freezing and thawing</translation>
    </message>
    <message>
        <source>気象作用が激しくない場合、氷点下の気温になることがまれな場合</source>
        <translation>Weather not severe, temperatures rarely below freezing</translation>
    </message>
    <message>
        <source>断面が薄い場合</source>
        <translation>Thin section</translation>
    </message>
    <message>
        <source> 断面が一般の 場合</source>
        <translation>Ordinary section</translation>
    </message>
    <message>
        <source>&#x3000;しばしば水で&#x3000;飽和される場合</source>
        <translation>Often saturated with water</translation>
    </message>
    <message>
        <source>普通の露出状態の場合</source>
        <translation>Ordinary exposure</translation>
    </message>
</context>
<context>
    <name>StepTree</name>
    <message>
        <source>照査方法・項目の選択</source>
        <translation>Method and items</translation>
    </message>
    <message>
        <source>共通事項</source>
        <translation>Common items</translation>
    </message>
    <message>
        <source>&lt;2．2&gt;中性化速度</source>
        <translation>&lt;2.2&gt; Carbonation rate</translation>
    </message>
    <message>
        <source>&lt;2．3&gt;塩化物イオン</source>
        <translation>&lt;2.3&gt; Chloride ions</translation>
    </message>
    <message>
        <source>&lt;2．4&gt;凍結融解</source>
        <translation>&lt;2.4&gt; Freezing and thawing</translation>
    </message>
    <message>
        <source>&lt;2．7&gt;水密性</source>
        <translation>&lt;2.7&gt; Watertightness</translation>
    </message>
    <message>
        <source>&lt;6．4．2&gt;強度照査</source>
        <translation>&lt;6.4.2&gt; Strength</translation>
    </message>
    <message>
        <source>&lt;6．4．3&gt;中性化速度</source>
        <translation>&lt;6.4.3&gt; Carbonation rate</translation>
    </message>
    <message>
        <source>&lt;6．4．4&gt;塩化物イオン</source>
        <translation>&lt;6.4.4&gt; Chloride ions</translation>
    </message>
    <message>
        <source>&lt;6．4．5&gt;凍結融解</source>
        <translation>&lt;6.4.5&gt; Freezing and thawing</translation>
    </message>
    <message>
        <source>&lt;6．4．8&gt;水密性</source>
        <translation>&lt;6.4.8&gt; Watertightness</translation>
    </message>
    <message>
        <source>耐久性照査プログラム</source>
        <translation>Durability verification</translation>
    </message>
    <message>
        <source>&lt;2章&gt; 耐久性照査</source>
        <translation>&lt;Chapter 2&gt; Durability verification</translation>
    </message>
    <message>
        <source>&lt;6章4節&gt; 性能照査</source>
        <translation>&lt;Section 6.4&gt; Performance verification</translation>
    </message>
    <message>
        <source>信頼性解析</source>
        <translation>Reliability analysis</translation>
    </message>
</context>
<context>
    <name>TitleBlock</name>
    <message>
        <source>JSON のオブジェクトではありません。</source>
        <translation>Not a JSON object.</translation>
    </message>
    <message>
        <source>文字列ではありません。</source>
        <translation>Not a string.</translation>
    </message>
    <message>
        <source>工事名</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>工事名(&amp;P)</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>構造物</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>構造物(&amp;S)</source>
        <translation>&amp;Structure</translation>
    </message>
    <message>
        <source>部材</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>部材(&amp;M)</source>
        <translation>&amp;Member</translation>
    </message>
    <message>
        <source>設計者</source>
        <translation>Designer</translation>
    </message>
    <message>
        <source>設計者(&amp;D)</source>
        <translation>&amp;Designer</translation>
    </message>
    <message>
        <source>照査者</source>
        <translation>Checker</translation>
    </message>
    <message>
        <source>照査者(&amp;C)</source>
        <translation>&amp;Checker</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>日付(&amp;T)</source>
        <translation>Da&amp;te</translation>
    </message>
    <message>
        <source>適用基準の版</source>
        <translation>Edition of the standard</translation>
    </message>
    <message>
        <source>適用基準の版(&amp;E)</source>
        <translation>&amp;Edition of the standard</translation>
    </message>
</context>
<context>
    <name>TitleBlockDlg</name>
    <message>
        <source>表題欄</source>
        <translation>Title Block</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>計算書の 1 ページ目に印刷します。演習データに保存され、設計者と照査者の名前は次の演習にも使われます。</source>
        <translation>Printed on the first page of the calculation sheet. Kept in the exercise file; the names of the designer and the checker are offered for the next exercise as well.</translation>
    </message>
</context>
<context>
    <name>VorlaDoc</name>
    <message>
        <source>ファイル %1 を開けませんでした。
%2</source>
        <translation>The file %1 could not be opened.
%2</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
</context>
<context>
    <name>vorla::app::CHelpWindow</name>
    <message>
        <source>Vorla ﾍﾙﾌﾟ</source>
        <translation>Vorla Help</translation>
    </message>
    <message>
        <source>目次</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟの本文</source>
        <translation>Help page</translation>
    </message>
    <message>
        <source>戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>進む(&amp;F)</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
</context>
<context>
    <name>vorla::app::CReliabilityWindow</name>
    <message>
        <source>まだ解析していません。［実行］で解析します。</source>
        <translation>Not analysed yet. Press [Run] to analyse.</translation>
    </message>
    <message>
        <source>%1、t = %2 年、βT = %3、部分安全係数を含む</source>
        <translation>%1, t = %2 years, βT = %3, partial safety factors included</translation>
    </message>
    <message>
        <source>%1、t = %2 年、βT = %3</source>
        <translation>%1, t = %2 years, βT = %3</translation>
    </message>
    <message>
        <source>中性化と塩化物イオンのどちらの照査も選択されていません。</source>
        <translation>Neither the carbonation nor the chloride ions verification is selected.</translation>
    </message>
    <message>
        <source>%1（95 % 信頼区間 %2〜%3）</source>
        <translation>%1 (95 % confidence interval %2 to %3)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;：Pf(t) = %2、β(t) = %3 ≧ βT → 目標を満たす</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: Pf(t) = %2, β(t) = %3 ≥ βT → meets the target</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;：Pf(t) = %2、β(t) = %3 ＜ βT → 目標を満たさない</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: Pf(t) = %2, β(t) = %3 &amp;lt; βT → does not meet the target</translation>
    </message>
    <message>
        <source>&#x3000;腐食発生までの時間：5 % %1、50 % %2、95 % %3</source>
        <translation>&amp;#160;&amp;#160;Time to the onset of steel corrosion: 5 % %1, 50 % %2, 95 % %3</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2（%3）</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>信頼性解析</source>
        <translation>Reliability analysis</translation>
    </message>
    <message>
        <source>入力値（空欄の平均値は照査の値）</source>
        <translation>Inputs (an empty mean is the verification’s value)</translation>
    </message>
    <message>
        <source>入力値</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>分布</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>平均値</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>ばらつき</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>指定方法</source>
        <translation>Given as</translation>
    </message>
    <message>
        <source>下限値</source>
        <translation>Lower bound</translation>
    </message>
    <message>
        <source>上限値</source>
        <translation>Upper bound</translation>
    </message>
    <message>
        <source>標準偏差</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>変動係数</source>
        <translation>Coefficient of variation</translation>
    </message>
    <message>
        <source>%1の分布</source>
        <translation>Distribution of %1</translation>
    </message>
    <message>
        <source>%1の平均値</source>
        <translation>Mean of %1</translation>
    </message>
    <message>
        <source>%1のばらつき</source>
        <translation>Spread of %1</translation>
    </message>
    <message>
        <source>%1のばらつきの指定方法</source>
        <translation>How the spread of %1 is given</translation>
    </message>
    <message>
        <source>%1の下限値</source>
        <translation>Lower bound of %1</translation>
    </message>
    <message>
        <source>%1の上限値</source>
        <translation>Upper bound of %1</translation>
    </message>
    <message>
        <source>解析の条件</source>
        <translation>Analysis options</translation>
    </message>
    <message>
        <source>解析方法(&amp;M)</source>
        <translation>&amp;Method</translation>
    </message>
    <message>
        <source>標本数(&amp;N)</source>
        <translation>&amp;Number of samples</translation>
    </message>
    <message>
        <source>乱数の種(&amp;D)</source>
        <translation>Ran&amp;dom seed</translation>
    </message>
    <message>
        <source>目標信頼性指標 βT(&amp;T)</source>
        <translation>&amp;Target reliability index βT</translation>
    </message>
    <message>
        <source>部分安全係数を含める（設計値で解析する）(&amp;F)</source>
        <translation>Include partial sa&amp;fety factors (analyse with design values)</translation>
    </message>
    <message>
        <source>実行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>中止(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>解析の進み具合</source>
        <translation>Progress of the analysis</translation>
    </message>
    <message>
        <source>信頼性解析のグラフ</source>
        <translation>Charts of the reliability analysis</translation>
    </message>
    <message>
        <source>解析の結果：%1</source>
        <translation>Result of the analysis: %1</translation>
    </message>
    <message>
        <source>エラー：%1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>%1：平均値に数値を入力してください</source>
        <translation>%1: enter a number for the mean</translation>
    </message>
    <message>
        <source>%1：ばらつきに数値を入力してください</source>
        <translation>%1: enter a number for the spread</translation>
    </message>
    <message>
        <source>%1：下限値に数値を入力してください</source>
        <translation>%1: enter a number for the lower bound</translation>
    </message>
    <message>
        <source>%1：上限値に数値を入力してください</source>
        <translation>%1: enter a number for the upper bound</translation>
    </message>
    <message>
        <source>標本数</source>
        <translation>Number of samples</translation>
    </message>
    <message>
        <source>標本数：1 から 1000000000 までの整数を入力してください</source>
        <translation>Number of samples: enter a whole number from 1 to 1000000000</translation>
    </message>
    <message>
        <source>乱数の種</source>
        <translation>Random seed</translation>
    </message>
    <message>
        <source>乱数の種：0 以上の整数を入力してください</source>
        <translation>Random seed: enter a whole number of 0 or more</translation>
    </message>
    <message>
        <source>目標信頼性指標</source>
        <translation>Target reliability index</translation>
    </message>
    <message>
        <source>目標信頼性指標 βT：数値を入力してください</source>
        <translation>Target reliability index βT: enter a number</translation>
    </message>
    <message>
        <source>解析中…</source>
        <translation>Analysing…</translation>
    </message>
    <message>
        <source>中止しています…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>解析を中止しました。前の結果は残っています。</source>
        <translation>The analysis was cancelled. The previous result is kept.</translation>
    </message>
</context>
<context>
    <name>vorla::ui::Accessibility</name>
    <message>
        <source>その他のﾎﾞﾀﾝ</source>
        <translation>More buttons</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CCarbRateDlg</name>
    <message>
        <source>6．4．3&#x3000;中性化速度係数の照査</source>
        <translation>6.4.3 Verification of the carbonation rate coefficient</translation>
    </message>
    <message>
        <source>αpの精度に対する安全係数&#x3000;γp&#x3000;</source>
        <translation>Safety factor for the accuracy of αp, γp</translation>
    </message>
    <message>
        <source>（1．1推奨、1．0～1．3）</source>
        <translation>(1.1 recommended, 1.0 to 1.3)</translation>
    </message>
    <message>
        <source>予測値の回帰式</source>
        <translation>Regression of the predicted value</translation>
    </message>
    <message>
        <source>初期値は普通ポルトランドセメント&#x3000;あるいは中庸熱ポルトランドセメントを用いた回帰式</source>
        <translation>The initial values are the regression for ordinary or moderate-heat Portland cement</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CCarbonationDlg</name>
    <message>
        <source>2．2&#x3000;中性化に関する照査</source>
        <translation>2.2 Verification of carbonation</translation>
    </message>
    <message>
        <source>環境作用の程度を表す係数 βe </source>
        <translation>Environmental action factor βe</translation>
    </message>
    <message>
        <source>乾燥しがたい環境&#x3000;（北向きの面など）</source>
        <translation>Hard to dry (north faces etc.)</translation>
    </message>
    <message>
        <source>乾燥しやすい環境&#x3000;（南向きの面など）</source>
        <translation>Easy to dry (south faces etc.)</translation>
    </message>
    <message>
        <source>αdの安全係数&#x3000;γcb&#x3000;</source>
        <translation>Safety factor of αd, γcb</translation>
    </message>
    <message>
        <source>γcb&#x3000;=</source>
        <translation>γcb =</translation>
    </message>
    <message>
        <source>中性化残り&#x3000;c_k </source>
        <translation>Carbonation margin c_k</translation>
    </message>
    <message>
        <source>c_k&#x3000;=</source>
        <translation>c_k =</translation>
    </message>
    <message>
        <source>㎜</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>塩分環境の程度</source>
        <translation>Salt environment</translation>
    </message>
    <message>
        <source>通常の環境</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>塩分が影響する環境</source>
        <translation>Affected by salt</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CChlorideDlg</name>
    <message>
        <source>2．3&#x3000;塩化物イオンの進入に伴う鋼材腐食に関する照査</source>
        <translation>2.3 Verification of steel corrosion due to chloride ingress</translation>
    </message>
    <message>
        <source>コンクリート表面における塩化物イオン濃度 Co</source>
        <translation>Surface concentration Co</translation>
    </message>
    <message>
        <source>海岸からの距離</source>
        <translation>Distance from the coast</translation>
    </message>
    <message>
        <source>飛沫帯</source>
        <translation>Splash zone</translation>
    </message>
    <message>
        <source>汀線付近</source>
        <translation>Shoreline</translation>
    </message>
    <message>
        <source>海面からの高さ</source>
        <translation>Height above sea level</translation>
    </message>
    <message>
        <source>それ以外（0．0～3．0㎞）</source>
        <translation>Other (0.0 to 3.0 km)</translation>
    </message>
    <message>
        <source>㎞</source>
        <translation>km</translation>
    </message>
    <message>
        <source>鋼材腐食発生限界濃度 Clim </source>
        <translation>Critical concentration Clim</translation>
    </message>
    <message>
        <source>Cdのばらつきを考慮した安全係数 γcl</source>
        <translation>Safety factor for the scatter of Cd, γcl</translation>
    </message>
    <message>
        <source>ひび割れの有無</source>
        <translation>Cracks</translation>
    </message>
    <message>
        <source>コンクリートがひび割れを有し、［設計編］7.4.2 に示す許容ひび割れ幅以下である場合</source>
        <translation>The concrete has cracks no wider than the allowable crack width of [Design] 7.4.2</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CCommonItemsDlg</name>
    <message>
        <source>共通事項の入力</source>
        <translation>Common items</translation>
    </message>
    <message>
        <source>構造物の設計耐用年数 t </source>
        <translation>Design service life t</translation>
    </message>
    <message>
        <source>ｔ =</source>
        <translation>t =</translation>
    </message>
    <message>
        <source>年</source>
        <translation>years</translation>
    </message>
    <message>
        <source>構造物の設計かぶり c </source>
        <translation>Design cover c</translation>
    </message>
    <message>
        <source>ｃ =</source>
        <translation>c =</translation>
    </message>
    <message>
        <source>構造物係数 γi </source>
        <translation>Structure factor γi</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>γ&#x3000;= 1.0</source>
        <translation>γ  = 1.0</translation>
    </message>
    <message>
        <source>重要構造物</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>γ&#x3000;= 1.1</source>
        <translation>γ  = 1.1</translation>
    </message>
    <message>
        <source>コンクリートの材料係数 γc </source>
        <translation>Material factor of the concrete γc</translation>
    </message>
    <message>
        <source>設計箇所が構造物の上面以外の部位&#x3000;&#x3000; γc = 1．0</source>
        <translation>The designed part is not the top face of the structure   γc = 1.0</translation>
    </message>
    <message>
        <source>設計箇所が構造物の上面の部位</source>
        <translation>The designed part is the top face of the structure</translation>
    </message>
    <message>
        <source>構造物中のコンクリートと標準養生供試体の間で品質に差が生じる可能性のある場合&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;γc = 1．3&#x3000;推奨</source>
        <translation>The quality of the concrete in the structure may differ from that of standard-cured specimens   γc = 1.3 recommended</translation>
    </message>
    <message>
        <source>構造物中のコンクリートと標準養生供試体の間で品質に差が生じない場合&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000; γc = 1．0</source>
        <translation>The quality of the concrete in the structure does not differ from that of standard-cured specimens   γc = 1.0</translation>
    </message>
    <message>
        <source>手動入力</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CDiffusionDlg</name>
    <message>
        <source>6．4．4&#x3000;塩化物イオンに対する拡散係数の照査</source>
        <translation>6.4.4 Verification of the chloride diffusion coefficient</translation>
    </message>
    <message>
        <source>Dpの精度に対する安全係数&#x3000;γp&#x3000;</source>
        <translation>Safety factor for the accuracy of Dp, γp</translation>
    </message>
    <message>
        <source>1.2推奨(1.0-1.3)</source>
        <translation>1.2 recommended (1.0-1.3)</translation>
    </message>
    <message>
        <source>拡散係数の予測式</source>
        <translation>Prediction of the chloride diffusion coefficient</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CDynModulusDlg</name>
    <message>
        <source>次へ（&amp;N）</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>6．4．5&#x3000;相対動弾性係数の照査</source>
        <translation>6.4.5 Verification of the relative dynamic modulus of elasticity</translation>
    </message>
    <message>
        <source>相対動弾性係数の予測値&#x3000;Ep</source>
        <translation>Predicted value of the relative dynamic modulus of elasticity Ep</translation>
    </message>
    <message>
        <source>コンクリートの凍結融解試験QENT-G501を行い、相対動弾性係数の予測値が分かっている場合</source>
        <translation>The freezing and thawing test QENT-G501 of the concrete was made and the predicted value of the relative dynamic modulus of elasticity is known</translation>
    </message>
    <message>
        <source>予測値&#x3000;E</source>
        <translation>Predicted value E</translation>
    </message>
    <message>
        <source>凍結融解作用条件がQENT-G501における条件と同程度であり、標準の材料を選定し空気量が4-7%である場合</source>
        <translation>The freezing and thawing action is like that of QENT-G501, standard materials are chosen and the air content is 4-7%</translation>
    </message>
    <message>
        <source>上記以外の場合</source>
        <translation>Other cases</translation>
    </message>
    <message>
        <source>Epの精度に関する安全係数&#x3000;γp&#x3000;（一般に1．0）</source>
        <translation>Safety factor for the accuracy of Ep, γp (in general 1.0)</translation>
    </message>
    <message>
        <source>1．0～1．3</source>
        <translation>1.0 to 1.3</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CFreezeThawDlg</name>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>2．4&#x3000;凍結融解作用に関する照査</source>
        <translation>2.4 Verification of freezing and thawing action</translation>
    </message>
    <message>
        <source>凍害に関するコンクリート構造物の性能を満足するための相対動弾性係数の最小限界値&#x3000;Emin (%)</source>
        <translation>Limit value of the relative dynamic modulus of elasticity for the performance of the structure against frost damage, Emin (%)</translation>
    </message>
    <message>
        <source>%1／%2／%3: %4</source>
        <translation>%1 / %2 / %3: %4</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CPermeabilityDlg</name>
    <message>
        <source>6．4．8&#x3000;透水係数の照査</source>
        <translation>6.4.8 Verification of the water permeability coefficient</translation>
    </message>
    <message>
        <source>透水係数の予測値&#x3000;Kp&#x3000;</source>
        <translation>Predicted water permeability coefficient Kp</translation>
    </message>
    <message>
        <source>予測値の精度に関する安全係数&#x3000;γp&#x3000; </source>
        <translation>Safety factor for the accuracy of the prediction, γp</translation>
    </message>
    <message>
        <source>(一般に 1.0-1.3)</source>
        <translation>(in general 1.0-1.3)</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CSelectMethodDlg</name>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>照査方法･照査項目の選択</source>
        <translation>Method and items</translation>
    </message>
    <message>
        <source>照査方法の選択</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>入力値に基づく照査</source>
        <translation>Verification of the entered values</translation>
    </message>
    <message>
        <source>構造物の照査によって得られる特性値（設計値）と、配合（W/C)を入力して得られる予測値とを比較･照査する</source>
        <translation>Compares the characteristic values (design values) from the verification of the structure with the predicted values from the entered mix (W/C)</translation>
    </message>
    <message>
        <source>最適なW/Cの計算</source>
        <translation>Calculation of the optimal W/C</translation>
    </message>
    <message>
        <source>構造物の照査によって得られた特性値（設計値）をもとに、最適なW/Cを計算する</source>
        <translation>Calculates the optimal W/C from the characteristic values (design values) of the verification of the structure</translation>
    </message>
    <message>
        <source>照査項目の選択（複数可）</source>
        <translation>Items (one or more)</translation>
    </message>
    <message>
        <source>中性化に関する照査</source>
        <translation>Carbonation</translation>
    </message>
    <message>
        <source>OPCを用いてW/Cを50%以下とする場合は一般に照査をしなくて良い</source>
        <translation>In general not needed with OPC and a W/C of 50% or less</translation>
    </message>
    <message>
        <source>塩化物イオンに対する照査</source>
        <translation>Chloride ions</translation>
    </message>
    <message>
        <source>外部から塩化物の影響を受けない環境条件（海岸線から3㎞以上）の場合、練混ぜ時にコンクリート中に含まれる塩化物イオンの総量が規定以下であれば、一般に照査をしなくて良い</source>
        <translation>In general not needed where no chloride comes from outside (3 km or more from the coast) and the total chloride ions in the fresh concrete are within the limit</translation>
    </message>
    <message>
        <source>凍結融解作用に関する照査</source>
        <translation>Freezing and thawing action</translation>
    </message>
    <message>
        <source>水密性の照査</source>
        <translation>Watertightness</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CStrengthDlg</name>
    <message>
        <source>6．4．2&#x3000;強度の照査</source>
        <translation>6.4.2 Verification of strength</translation>
    </message>
    <message>
        <source>セメントの配合</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>フライ&#x3000;アッシュ</source>
        <translation>Fly ash</translation>
    </message>
    <message>
        <source>高炉&#x3000;スラグ</source>
        <translation>Blast-furnace slag</translation>
    </message>
    <message>
        <source>コンクリートの設計基準強度 f&apos;ck</source>
        <translation>Characteristic compressive strength f&apos;ck</translation>
    </message>
    <message>
        <source>N/m㎡</source>
        <translation>N/mm²</translation>
    </message>
    <message>
        <source>強度計算の係数</source>
        <translation>Coefficients of the strength</translation>
    </message>
    <message>
        <source>コンクリートの圧縮</source>
        <translation>Compressive strength</translation>
    </message>
    <message>
        <source>強度の変動係数&#x3000;V(%)</source>
        <translation>Coefficient of variation V (%)</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CVorlaView</name>
    <message>
        <source>開始（&amp;S）</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>vorla::ui::CWatertightDlg</name>
    <message>
        <source>2．7&#x3000;水密性の照査</source>
        <translation>2.7 Verification of watertightness</translation>
    </message>
    <message>
        <source>単位時間あたりの許容透水量&#x3000;Qmax</source>
        <translation>Allowable permeation per unit time Qmax</translation>
    </message>
    <message>
        <source>透水経路の断面に相当する</source>
        <translation>Section of the permeation path:</translation>
    </message>
    <message>
        <source>コンクリートの全断面積&#x3000;A</source>
        <translation>total section area of the concrete A</translation>
    </message>
    <message>
        <source>㎡</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>構造物内面と外面の水頭差&#x3000;h&#x3000;</source>
        <translation>Head difference, inner to outer face h</translation>
    </message>
    <message>
        <source>設計断面厚さ&#x3000;L&#x3000;</source>
        <translation>Design section thickness L</translation>
    </message>
    <message>
        <source>Qdのばらつきを考慮した安全係数&#x3000;γpn</source>
        <translation>Safety factor for the scatter of Qd, γpn</translation>
    </message>
    <message>
        <source>コンクリートの材料係数&#x3000;γc&#x3000;</source>
        <translation>Material factor of the concrete γc</translation>
    </message>
</context>
<context>
    <name>vorla::ui::ChartPanel</name>
    <message>
        <source>グラフの項目</source>
        <translation>Chart items</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>クリップボードにコピー</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>PNG で保存...</source>
        <translation>Save as PNG...</translation>
    </message>
    <message>
        <source>SVG で保存...</source>
        <translation>Save as SVG...</translation>
    </message>
    <message>
        <source>照査されていません</source>
        <translation>not verified</translation>
    </message>
    <message>
        <source>描けません</source>
        <translation>cannot be drawn</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1の主な値</source>
        <translation>Key values of %1</translation>
    </message>
    <message>
        <source>%1のグラフ</source>
        <translation>Chart of %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1をクリップボードにコピー</source>
        <translation>Copy %1 to clipboard</translation>
    </message>
    <message>
        <source>%1を PNG で保存</source>
        <translation>Save %1 as PNG</translation>
    </message>
    <message>
        <source>%1を SVG で保存</source>
        <translation>Save %1 as SVG</translation>
    </message>
    <message>
        <source>このグラフは描かれていません。</source>
        <translation>This chart is not drawn.</translation>
    </message>
    <message>
        <source>グラフのファイルを作成できませんでした：%1</source>
        <translation>The chart&apos;s file could not be written: %1</translation>
    </message>
    <message>
        <source>SVG ファイル (*.svg)</source>
        <translation>SVG files (*.svg)</translation>
    </message>
    <message>
        <source>PNG ファイル (*.png)</source>
        <translation>PNG files (*.png)</translation>
    </message>
    <message>
        <source>グラフの保存</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>PNG の解像度</source>
        <translation>PNG resolution</translation>
    </message>
    <message>
        <source>解像度 (dpi)：幅 %1 mm の図として</source>
        <translation>Resolution (dpi) for a figure %1 mm wide:</translation>
    </message>
    <message>
        <source>エラー：グラフの保存</source>
        <translation>Error: save chart</translation>
    </message>
</context>
<context>
    <name>vorla::ui::StepDialog</name>
    <message>
        <source>次へ(&amp;N)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>戻る（&amp;B）</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>vorla::ui::StepTreeWidget</name>
    <message>
        <source>照査の手順</source>
        <translation>The verification procedure</translation>
    </message>
</context>
</TS>
