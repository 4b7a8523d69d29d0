<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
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
        <translation>Monte Carlo method (MC)</translation>
    </message>
    <message>
        <source>ラテン超方格サンプリング（LHS）</source>
        <translation>Latin hypercube sampling (LHS)</translation>
    </message>
    <message>
        <source>一次信頼性理論（FORM）</source>
        <translation>first-order reliability method (FORM)</translation>
    </message>
    <message>
        <source>確定値</source>
        <translation>deterministic</translation>
    </message>
    <message>
        <source>正規分布</source>
        <translation>normal distribution</translation>
    </message>
    <message>
        <source>対数正規分布</source>
        <translation>lognormal distribution</translation>
    </message>
    <message>
        <source>ベータ分布</source>
        <translation>beta distribution</translation>
    </message>
    <message>
        <source>一様分布</source>
        <translation>uniform distribution</translation>
    </message>
    <message>
        <source>ガンベル分布（最大値）</source>
        <translation>Gumbel distribution (maximum)</translation>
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
        <source>（平均値は照査の値）</source>
        <translation> (the means are the verification&apos;s values)</translation>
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
        <source>目標を満たす</source>
        <translation>meets the target</translation>
    </message>
    <message>
        <source>目標を満たさない</source>
        <translation>misses the target</translation>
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
        <translation>Table {number}  {caption}</translation>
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
        <source>PDF を作成できませんでした。</source>
        <translation>The PDF could not be made.</translation>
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
        <translation>Figure %1  </translation>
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
        <source>ここに挙げない入力値は照査の値に固定しています。入力値の間の相関は考慮していません。</source>
        <translation>Entered values not listed here are fixed at the verification&apos;s values. Correlations between the entered values are not considered.</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>未照査</source>
        <translation>not verified</translation>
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
        <source>の行を適用</source>
        <translation>row applied</translation>
    </message>
    <message>
        <source>の表</source>
        <translation> table</translation>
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
        <source>NG：</source>
        <translation>NG: </translation>
    </message>
    <message>
        <source>/√年</source>
        <translation>/√year</translation>
    </message>
    <message>
        <source>/年</source>
        <translation>/year</translation>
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
</TS>
