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
