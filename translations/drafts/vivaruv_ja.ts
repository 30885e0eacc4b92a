<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>名前[:オプション]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>指定した名前のプラットフォームプラグインを使います: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>プラットフォームプラグインを指定したパスから探します。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>指定した名前のプラットフォームテーマを使います。</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>指定した名前の入力プラグインも読み込みます。</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>最初のウィンドウの大きさと位置を指定します: 幅x高さ+X+Y。</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>ウィンドウの既定のアイコンを設定します。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>最初のウィンドウのタイトルを設定します。</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>ウィンドウを右から左へ配置します。</translation>
    </message>
    <message>
        <source>session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>以前のセッションからプログラムを復元します。</translation>
    </message>
    <message>
        <source>display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>$DISPLAY の代わりにこの X ディスプレイを使います。</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>X でのウィンドウのリソース名を設定します。</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>この X ビジュアルを使います。</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>X でマウスもキーボードもグラブしません。</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>デバッガーの下でも X でマウスとキーボードをグラブします。</translation>
    </message>
    <message>
        <source>style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>このスタイルで部品を描きます: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>指定したファイルのスタイルシートを適用します。</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>終了時に、残ったウィジェットの数と、いちばん多かったときの数を表示します。</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Qt のテスト支援ライブラリを読み込みます。</translation>
    </message>
    <message>
        <source>options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv は計算ドリルです。時間内に最大 100 問の計算に答えます。
-platform や -style などの Qt の標準オプションも使えます。一覧は --help-all で表示します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>予期しない引数「%1」: このプログラムはファイルを開きません。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>Vivaruv %1</source>
        <translation>Vivaruv %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;停止</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;丸つけ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;おわり</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;開始</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>正かいりつ:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>のこり:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>ミス:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>正かい:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>時間 </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>計算</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>たし算</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>わり算</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>2分</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>3分</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>4分</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>6分</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>7分</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>8分</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>答え</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>たす</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>ひく</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>かける</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>わる</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <extracomment>The time left as a screen reader says it: minutes and seconds (&quot;1:05&quot;).</extracomment>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>せいかい。%1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>まちがい。%1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>100もんを何分でとくか、えらんでね。</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>どの計算をするか、えらんでね！！</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>よくできました！100もん、ぜんぶできたね</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>時間切れ！！</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>バグはメールで教えて: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>ダウンロードありがとう</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>作った人: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Ver. %1</translation>
    </message>
</context>
</TS>
