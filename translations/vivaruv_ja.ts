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
        <translation>指定した名前のプラットフォームプラグインを使います（xcb、wayland、offscreen など）。</translation>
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
        <translation>最初のウィンドウの大きさと位置を指定します（幅x高さ+X+Y）。</translation>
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
        <translation>指定したスタイルで部品を描きます（Fusion、Windows など）。</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --export: the file to write.</extracomment>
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
        <translation>予期しない引数「%1」：このプログラムはファイルを開きません。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>Vivaruv %1</source>
        <translation>Vivaruv %1</translation>
    </message>
    <message>
        <source>Opens the settings for teachers and parents.</source>
        <extracomment>The help of the command line&apos;s option that opens the settings window.</extracomment>
        <translation>先生と保護者のための設定を開きます。</translation>
    </message>
    <message>
        <source>vivaruv: %1: %2; it is left out.</source>
        <extracomment>A refused value of the settings file, on standard error: the file with the key and value, and why. The program goes on as if the line were not there.</extracomment>
        <translation>vivaruv: %1: %2。この行は無視します。</translation>
    </message>
    <message>
        <source>Writes every learner&apos;s kept answers into the CSV file.</source>
        <extracomment>The help of the command line&apos;s option that writes every kept answer into a CSV file.</extracomment>
        <translation>すべての子どもの記録した解答を CSV ファイルに書き出します。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>%1 に書き込めません：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to %1 from %2.</source>
        <extracomment>After --export: how many answers went into the file (%1), from the folder (%2).</extracomment>
        <translation>
            <numerusform>%2 から %n 件の解答を %1 に書き出しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrillSpeech</name>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translatorcomment>What a screen reader says is written in kana, with spaces between phrases as in first-grade books: eSpeak NG, Debian’s speech engine, reads no kanji (it says “Chinese letter”).</translatorcomment>
        <translation>こたえ</translation>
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
        <source>1 minute</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translatorcomment>いっぷん in kana, the reading of 1分.</translatorcomment>
        <translation>いっぷん</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;2 minutes 54 seconds&quot;.</extracomment>
        <translatorcomment>In kana for eSpeak NG, which reads no kanji. Japanese has one form: the counts whose counter changes its sound (さんぷん, よんぷん, ろっぷん, はっぷん) are in SPOKEN_MINUTES.</translatorcomment>
        <translation>
            <numerusform>%nふん</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>Seconds of a time said in words, as in &quot;2 minutes 1 second&quot;.</extracomment>
        <translation>1びょう</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Seconds of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%nびょう</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time in words: the minutes, then the seconds (&quot;1 minute 54 seconds&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left in the run, as a screen reader says it (&quot;1 minute 54 seconds left&quot;).</extracomment>
        <translation>のこり %1</translation>
    </message>
    <message>
        <source>Correct: %1. Wrong: %2. Percent correct: %3.</source>
        <extracomment>The score as a screen reader says it, with the words of the window&apos;s captions.</extracomment>
        <translatorcomment>The window does not say the “%” sign: パーセント says it.</translatorcomment>
        <translation>せいかい %1。まちがい %2。せいかいりつ %3パーセント。</translation>
    </message>
    <message>
        <source>Type an answer first. %1</source>
        <extracomment>What a screen reader says after Check with an empty answer: a hint, then the problem again.</extracomment>
        <translation>さきに こたえを かいてね。%1</translation>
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
        <source>Stopped.</source>
        <extracomment>What a screen reader says when the learner stops a run, before the score.</extracomment>
        <translation>とちゅうで やめました。</translation>
    </message>
    <message>
        <source>All 100 problems done.</source>
        <extracomment>What a screen reader says after the hundredth answer, before the score.</extracomment>
        <translatorcomment>ひゃく in kana: eSpeak NG reads “100” as いちひゃく.</translatorcomment>
        <translation>ひゃくもん ぜんぶ できました。</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <extracomment>What a screen reader says when the time of a run is up, before the score.</extracomment>
        <translation>じかんぎれです。</translation>
    </message>
    <message>
        <source>Correct.</source>
        <extracomment>The result of the last answer of a run, as a screen reader says it.</extracomment>
        <translation>せいかい。</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>まちがい。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends a sentence that a screen reader says, with the language&apos;s full stop: &quot;%1.&quot; in most languages, &quot;%1。&quot; in Chinese and Japanese, &quot;%1।&quot; in Hindi.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A problem with its right answer, as a screen reader says it after a wrong answer: &quot;7 times 8 is 56&quot;. %1 is the problem, %2 its answer.</extracomment>
        <translation>%1 で %2</translation>
    </message>
    <message>
        <source>Wrong. %1. %2</source>
        <extracomment>What a screen reader says after a wrong answer where the right one is shown: the result, the problem answered with its right answer (&quot;7 times 8 is 56&quot;), then the next problem.</extracomment>
        <translation>まちがい。%1。%2</translation>
    </message>
    <message>
        <source>The problem is done.</source>
        <extracomment>What a screen reader says after the answer of a run of one problem without a clock, before the score.</extracomment>
        <translation>1もん できました。</translation>
    </message>
    <message numerus="yes">
        <source>All %n problems done.</source>
        <extracomment>What a screen reader says after the last answer of a run of a number of problems without a clock, before the score.</extracomment>
        <translation>
            <numerusform>%nもん ぜんぶ できました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong. %1.</source>
        <extracomment>The result of the last answer of a run where the right answer is shown: &quot;Wrong. 7 times 8 is 56.&quot;, before the end of the run.</extracomment>
        <translation>まちがい。%1。</translation>
    </message>
    <message>
        <source>SPOKEN_MINUTES</source>
        <extracomment>Counts of minutes that eSpeak NG, the speech engine, says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;3=ثلاث دقائق|4=أربع دقائق&quot; where the engine gives the number the wrong gender. Write &quot;-&quot; where it says every count right.</extracomment>
        <translation>2=にふん|3=さんぷん|4=よんぷん|5=ごふん|6=ろっぷん|7=ななふん|8=はっぷん</translation>
    </message>
    <message>
        <source>SPOKEN_SECONDS</source>
        <extracomment>Counts of seconds that eSpeak NG says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;2=两秒&quot; where the engine says 二秒. Write &quot;-&quot; where it says every count right.</extracomment>
        <translation>4=よんびょう|7=ななびょう|14=じゅうよんびょう|17=じゅうななびょう|24=にじゅうよんびょう|27=にじゅうななびょう|34=さんじゅうよんびょう|37=さんじゅうななびょう|44=よんじゅうよんびょう|47=よんじゅうななびょう|54=ごじゅうよんびょう|57=ごじゅうななびょう</translation>
    </message>
    <message>
        <source>SPOKEN_NAMES</source>
        <extracomment>Words of the windows that eSpeak NG, the speech engine, cannot read in your language, with the word a screen reader is to say instead: &quot;shown=said&quot; pairs separated by &quot;|&quot;, such as &quot;開始=かいし|停止=ちゅうし&quot; in Japanese, whose kanji eSpeak NG does not read. Write &quot;-&quot; where the engine reads every word of the windows.</extracomment>
        <translation>開始=かいし|中止=ちゅうし|丸つけ=まるつけ|2分=にふん|3分=さんぷん|4分=よんぷん|5分=ごふん|6分=ろっぷん|7分=ななふん|8分=はっぷん</translation>
    </message>
    <message>
        <source>SPOKEN_NUMBERS</source>
        <extracomment>Where eSpeak NG, the speech engine, says no digits or says numbers wrongly in your language: the whole numbers from 0 to 144 in words, as a child hears them in arithmetic, in &quot;number=words&quot; pairs separated by &quot;|&quot; (&quot;0=zero|1=one|2=two|...&quot;). Write &quot;-&quot; where the engine says numbers right.</extracomment>
        <translatorcomment>eSpeak NG says 4 し, 7 しち and 100 いちひゃく: every number in kana, 4 よん, 7 なな, 100 ひゃく, as children say them in arithmetic.</translatorcomment>
        <translation>0=ゼロ|1=いち|2=に|3=さん|4=よん|5=ご|6=ろく|7=なな|8=はち|9=きゅう|10=じゅう|11=じゅういち|12=じゅうに|13=じゅうさん|14=じゅうよん|15=じゅうご|16=じゅうろく|17=じゅうなな|18=じゅうはち|19=じゅうきゅう|20=にじゅう|21=にじゅういち|22=にじゅうに|23=にじゅうさん|24=にじゅうよん|25=にじゅうご|26=にじゅうろく|27=にじゅうなな|28=にじゅうはち|29=にじゅうきゅう|30=さんじゅう|31=さんじゅういち|32=さんじゅうに|33=さんじゅうさん|34=さんじゅうよん|35=さんじゅうご|36=さんじゅうろく|37=さんじゅうなな|38=さんじゅうはち|39=さんじゅうきゅう|40=よんじゅう|41=よんじゅういち|42=よんじゅうに|43=よんじゅうさん|44=よんじゅうよん|45=よんじゅうご|46=よんじゅうろく|47=よんじゅうなな|48=よんじゅうはち|49=よんじゅうきゅう|50=ごじゅう|51=ごじゅういち|52=ごじゅうに|53=ごじゅうさん|54=ごじゅうよん|55=ごじゅうご|56=ごじゅうろく|57=ごじゅうなな|58=ごじゅうはち|59=ごじゅうきゅう|60=ろくじゅう|61=ろくじゅういち|62=ろくじゅうに|63=ろくじゅうさん|64=ろくじゅうよん|65=ろくじゅうご|66=ろくじゅうろく|67=ろくじゅうなな|68=ろくじゅうはち|69=ろくじゅうきゅう|70=ななじゅう|71=ななじゅういち|72=ななじゅうに|73=ななじゅうさん|74=ななじゅうよん|75=ななじゅうご|76=ななじゅうろく|77=ななじゅうなな|78=ななじゅうはち|79=ななじゅうきゅう|80=はちじゅう|81=はちじゅういち|82=はちじゅうに|83=はちじゅうさん|84=はちじゅうよん|85=はちじゅうご|86=はちじゅうろく|87=はちじゅうなな|88=はちじゅうはち|89=はちじゅうきゅう|90=きゅうじゅう|91=きゅうじゅういち|92=きゅうじゅうに|93=きゅうじゅうさん|94=きゅうじゅうよん|95=きゅうじゅうご|96=きゅうじゅうろく|97=きゅうじゅうなな|98=きゅうじゅうはち|99=きゅうじゅうきゅう|100=ひゃく|101=ひゃくいち|102=ひゃくに|103=ひゃくさん|104=ひゃくよん|105=ひゃくご|106=ひゃくろく|107=ひゃくなな|108=ひゃくはち|109=ひゃくきゅう|110=ひゃくじゅう|111=ひゃくじゅういち|112=ひゃくじゅうに|113=ひゃくじゅうさん|114=ひゃくじゅうよん|115=ひゃくじゅうご|116=ひゃくじゅうろく|117=ひゃくじゅうなな|118=ひゃくじゅうはち|119=ひゃくじゅうきゅう|120=ひゃくにじゅう|121=ひゃくにじゅういち|122=ひゃくにじゅうに|123=ひゃくにじゅうさん|124=ひゃくにじゅうよん|125=ひゃくにじゅうご|126=ひゃくにじゅうろく|127=ひゃくにじゅうなな|128=ひゃくにじゅうはち|129=ひゃくにじゅうきゅう|130=ひゃくさんじゅう|131=ひゃくさんじゅういち|132=ひゃくさんじゅうに|133=ひゃくさんじゅうさん|134=ひゃくさんじゅうよん|135=ひゃくさんじゅうご|136=ひゃくさんじゅうろく|137=ひゃくさんじゅうなな|138=ひゃくさんじゅうはち|139=ひゃくさんじゅうきゅう|140=ひゃくよんじゅう|141=ひゃくよんじゅういち|142=ひゃくよんじゅうに|143=ひゃくよんじゅうさん|144=ひゃくよんじゅうよん</translation>
    </message>
</context>
<context>
    <name>FactGridModel</name>
    <message>
        <source>known by heart</source>
        <extracomment>A fact whose last answers were right and quick.</extracomment>
        <translatorcomment>おぼえた, as a teacher says of 九九 a child says at once; in kana, since the learner’s window shows it and eSpeak NG reads no kanji.</translatorcomment>
        <translation>おぼえた</translation>
    </message>
    <message>
        <source>right, not yet quick</source>
        <extracomment>A fact whose last answer was right, but not yet quick every time.</extracomment>
        <translation>せいかい、まだ じかんが かかる</translation>
    </message>
    <message>
        <source>missed last time</source>
        <extracomment>A fact whose last answer was wrong.</extracomment>
        <translatorcomment>まちがえた beside おぼえた, as a teacher writes by a ✗; “このまえ まちがえた” broke the legend’s second line inside やっていない in the learner’s window.</translatorcomment>
        <translation>まちがえた</translation>
    </message>
    <message>
        <source>not practised yet</source>
        <extracomment>A fact never answered yet.</extracomment>
        <translation>まだ やっていない</translation>
    </message>
    <message>
        <source>%1: known by heart by %2, missed last time by %3, of %4 who practised it</source>
        <extracomment>A fact of the class&apos;s grid, as a tool tip and a screen reader say it: &quot;7 × 8: known by heart by 5, missed last time by 2, of 8 learners who practised it&quot;.</extracomment>
        <translation>%1：おぼえた子 %2人、このまえ まちがえた子 %3人（練習した %4人のうち）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no mark: %1</source>
        <extracomment>The last part of the grid&apos;s legend: a fact with no mark.</extracomment>
        <translation>しるしなし：%1</translation>
    </message>
    <message>
        <source>right once</source>
        <extracomment>How many times a learner answered a fact right, in its tool tip: &quot;right 5 times&quot;.</extracomment>
        <translation>せいかい いっかい</translation>
    </message>
    <message numerus="yes">
        <source>right %n times</source>
        <translation>
            <numerusform>せいかい %nかい</numerusform>
        </translation>
    </message>
    <message>
        <source>wrong once</source>
        <extracomment>How many times a learner answered a fact wrong, in its tool tip: &quot;wrong twice&quot;.</extracomment>
        <translation>まちがい いっかい</translation>
    </message>
    <message numerus="yes">
        <source>wrong %n times</source>
        <translation>
            <numerusform>まちがい %nかい</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; %3, %4; last answer in %5 seconds</source>
        <extracomment>A fact of a learner&apos;s grid, as a tool tip and a screen reader say it: the fact and how well it is known, how often right and wrong, and the time of the last answer: &quot;7 × 8: known by heart; right 5 times, wrong once; last answer in 2.1 seconds&quot;.</extracomment>
        <translation>%1：%2。%3、%4。さいごの こたえは %5びょう</translation>
    </message>
    <message>
        <source>the number: learners who know it by heart</source>
        <extracomment>The last part of the class&apos;s grid&apos;s legend: what the number after each mark counts.</extracomment>
        <translation>数字：おぼえた子の人数</translation>
    </message>
</context>
<context>
    <name>FactGridView</name>
    <message>
        <source>Facts</source>
        <extracomment>What a screen reader says of the grid of facts: how its cells are marked.</extracomment>
        <translation>もんだい</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translation>中止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>丸つけ(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>おわり(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>せいかいりつ：</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>のこりもんだい：</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translatorcomment>まちがい, the teacher’s word (ミス is the sports word); the caption grows toward its number.</translatorcomment>
        <translation>まちがい：</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translatorcomment>In kana, the words the screen reader says; 正かい mixed kanji and kana (解 is a grade-5 kanji). The caption grows toward its number.</translatorcomment>
        <translation>せいかい：</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translatorcomment>のこり in kana, as the screen reader says the time left (のこり いっぷん 54びょう); the caption beside it says のこりもんだい.</translatorcomment>
        <translation>のこり</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>じかん </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>けいさん</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>たしざん</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>わりざん</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>かけざん</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>ひきざん</translation>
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
        <source>How long do you want to have to do 100 problems</source>
        <translation>100もんを なんぷんで とくか、えらんでね。</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>どの けいさんを するか、えらんでね。</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>よくできました！&#x3000;100もん ぜんぶ とけたね！</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>じかんぎれ！</translation>
    </message>
    <message>
        <source>No time limit</source>
        <extracomment>Where the clock shows in runs against it: a run of a number of problems has none.</extracomment>
        <translation>じかんせいげん なし</translation>
    </message>
    <message>
        <source>Good Job! You finished the problem</source>
        <extracomment>The message after the answer of a run of one problem, without a clock.</extracomment>
        <translation>よくできました！&#x3000;もんだいが とけたね！</translation>
    </message>
    <message numerus="yes">
        <source>Good Job! You finished all %n Problems</source>
        <extracomment>The message after the last answer of a run of a number of problems without a clock.</extracomment>
        <translation>
            <numerusform>よくできました！&#x3000;%nもん ぜんぶ とけたね！</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>もどる(&amp;B)</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>バグを みつけたら：derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>ダウンロードありがとう！</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name: its title bar in every language but English, which shows &quot;Form2&quot;, and what a screen reader says of it.</extracomment>
        <translation>Vivaruv について</translation>
    </message>
</context>
<context>
    <name>LearnerProgress</name>
    <message>
        <source>Your addition facts:</source>
        <translation>たしざんの きろく：</translation>
    </message>
    <message>
        <source>Your subtraction facts:</source>
        <translation>ひきざんの きろく：</translation>
    </message>
    <message>
        <source>Your multiplication facts:</source>
        <translation>かけざんの きろく：</translation>
    </message>
    <message>
        <source>Your division facts:</source>
        <translation>わりざんの きろく：</translation>
    </message>
</context>
<context>
    <name>LearnersWindow</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>The question over the list of the class&apos;s names, before the title window.</extracomment>
        <translation>れんしゅうするのは だれ？</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that goes on with the name picked.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Learner:</source>
        <extracomment>The caption of the list of learners in the settings window&apos;s view of the kept answers.</extracomment>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Problems:</source>
        <extracomment>The caption of the list of problem types in the view of the kept answers.</extracomment>
        <translation>計算：</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>What a screen reader says of the table of runs.
----------
A column of the class&apos;s table: how many runs of the problem type.</extracomment>
        <translation>練習回数</translation>
    </message>
    <message>
        <source>Learners</source>
        <extracomment>What a screen reader says of the table of the class&apos;s learners.</extracomment>
        <translation>クラスの子ども</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>The button that writes the answers shown (one learner&apos;s or all) into a CSV file.</extracomment>
        <translation>書き出し…</translation>
    </message>
    <message>
        <source>Delete this learner&apos;s answers…</source>
        <extracomment>The button that deletes every kept answer of the learner chosen.</extracomment>
        <translation>この子の解答を削除…</translation>
    </message>
    <message>
        <source>Some answers could not be read:</source>
        <extracomment>Over the lines and files of kept answers that could not be read, each said below.</extracomment>
        <translation>読み込めなかった解答があります：</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more.</source>
        <translation>
            <numerusform>
…ほかに %n 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first item of the list of learners: everyone&apos;s answers together.</extracomment>
        <translation>クラス全体</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the class&apos;s table: the learner.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class&apos;s table: how many answers of the problem type.</extracomment>
        <translation>解答数</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>A column of the class&apos;s table: percent right of all those answers.</extracomment>
        <translation>正解率</translation>
    </message>
    <message>
        <source>Right a minute, last run</source>
        <extracomment>A column of the class&apos;s table: right answers a minute in the learner&apos;s last run of the type.</extracomment>
        <translation>1分あたりの正解数（最後の回）</translation>
    </message>
    <message>
        <source>Known by heart</source>
        <extracomment>A column of the class&apos;s table: how many facts of the type the learner knows by heart.</extracomment>
        <translation>おぼえた数</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>A column of the class&apos;s table: when the learner last practised the type.</extracomment>
        <translation>最後の練習</translation>
    </message>
    <message>
        <source>answers.csv</source>
        <extracomment>The export&apos;s file name offered: everyone&apos;s answers, or one learner&apos;s.</extracomment>
        <translation>解答.csv</translation>
    </message>
    <message>
        <source>answers of %1.csv</source>
        <translation>%1の解答.csv</translation>
    </message>
    <message>
        <source>Export the answers</source>
        <extracomment>The title of the window that asks where to write the CSV file.</extracomment>
        <translation>解答の書き出し</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file the export writes, in the file window&apos;s list of kinds.</extracomment>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>The answers could not be written to %1: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>解答を %1 に書き出せませんでした：%2。</translation>
    </message>
    <message>
        <source>Delete every kept answer of %1? This cannot be undone.</source>
        <extracomment>Asked before a learner&apos;s answers are deleted for good.</extracomment>
        <translation>%1 の記録した解答をすべて削除しますか？&#x3000;元に戻せません。</translation>
    </message>
    <message>
        <source>Not all the answers of %1 could be deleted from %2.</source>
        <extracomment>Some of a learner&apos;s files of answers could not be deleted: the learner, and the folder.</extracomment>
        <translation>%1 の解答の一部を %2 から削除できませんでした。</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The button that deletes a learner&apos;s answers, in the question before it.</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Keep them</source>
        <extracomment>The button that keeps a learner&apos;s answers, in the question before deleting them.</extracomment>
        <translation>残す</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help: the first line, before the program&apos;s name and options (&quot;Usage: vivaruv [options]&quot;).</extracomment>
        <translation>使い方：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>--help: what stands for the options in &quot;Usage: vivaruv [options]&quot;.</extracomment>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading over the list of options.</extracomment>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>--help: the heading over the list of arguments.</extracomment>
        <translation>引数：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>--help: what --help-all does.</extracomment>
        <translation>Qt 固有のオプションを含むヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option the program does not know.</extracomment>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>A mistake on the command line: options the program does not know, listed.</extracomment>
        <translation>不明なオプションがあります：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option whose value is missing.</extracomment>
        <translation>「%1」の後に値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: a value given to an option that takes none.</extracomment>
        <translation>「%1」の後に予期しない値があります。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; for one written from left to right.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The answer box&apos;s menu (right click). &quot;&amp;&quot; marks each item&apos;s access key.</extracomment>
        <translation>もとにもどす(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>やりなおす(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>きりとり(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>はりつけ(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>けす</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>ぜんぶえらぶ</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Your answers cannot be kept in %1: %2. Please tell your teacher. You can go on practising.</source>
        <extracomment>Shown once, in the drill window, when the answers cannot be written: the folder, and why. The learner goes on practising.</extracomment>
        <translation>こたえを %1 に のこせません：%2。せんせいに おしえてね。れんしゅうは このまま つづけられるよ。</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>A file of answers that cannot be read: its name, and why.</extracomment>
        <translation>%1 を読み込めません：%2。</translation>
    </message>
    <message>
        <source>%1 is from a newer version of Vivaruv and is left out.</source>
        <extracomment>A file of answers written by a later version of the program, which this one cannot read.</extracomment>
        <translation>%1 は新しいバージョンの Vivaruv で作られたため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>%1 is not a file of answers and is left out.</source>
        <extracomment>A file among the answers that is not one of the program&apos;s.</extracomment>
        <translation>%1 は解答のファイルではないため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>%1, line %2, is damaged and is left out.</source>
        <extracomment>A line of a file of answers that is damaged or cut short: the file and the line&apos;s number.</extracomment>
        <translation>%1 の %2 行目はこわれているため、読み込みませんでした。</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why answers cannot be kept: the folder for them cannot be made.</extracomment>
        <translation>フォルダーを つくれません</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <extracomment>Why answers cannot be kept: the folder for them is not there.</extracomment>
        <translation>フォルダーが ありません</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Practise these again:</source>
        <extracomment>The review window&apos;s caption over the list of the problems answered wrong in the run, each with its right answer.</extracomment>
        <translation>もういちど れんしゅうしよう：</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The review window&apos;s button that checks an answer of the practice.</extracomment>
        <translation>まるつけ</translation>
    </message>
    <message>
        <source>Practise them</source>
        <extracomment>The review window&apos;s button that starts a practice of the missed problems, without a clock.</extracomment>
        <translation>れんしゅうする</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The review window&apos;s button that closes it.</extracomment>
        <translation>とじる</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>The review&apos;s practice after a right answer.</extracomment>
        <translation>せいかい！</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <extracomment>The review&apos;s practice after a wrong answer: the problem with its right answer, &quot;7 × 8 = 56&quot;.</extracomment>
        <translation>ちょっと ちがうよ：%1</translation>
    </message>
    <message>
        <source>Not quite: %1.</source>
        <comment>spoken</comment>
        <extracomment>What a screen reader says after a wrong answer in the review&apos;s practice: &quot;Not quite: 7 times 8 is 56.&quot;</extracomment>
        <translation>ちょっと ちがうよ。%1。</translation>
    </message>
    <message>
        <source>Still to get right: %1</source>
        <extracomment>How many problems of the practice are still to be answered right.</extracomment>
        <translation>のこりの もんだい：%1</translation>
    </message>
    <message>
        <source>Well done! You got every one right.</source>
        <extracomment>The end of the review&apos;s practice: every missed problem has been answered right.</extracomment>
        <translation>よくできました！
ぜんぶ せいかいだね！</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>One missed problem with its right answer, as a screen reader says it in the list of misses that it reads when the review window opens: &quot;7 times 8 is 56.&quot;</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Runs over time</source>
        <extracomment>What a screen reader says of the chart of runs; its description then sums it up.</extracomment>
        <translation>練習の記録</translation>
    </message>
    <message>
        <source>No runs yet.</source>
        <extracomment>The chart&apos;s description when there is nothing to show.</extracomment>
        <translation>まだ練習の記録がありません。</translation>
    </message>
    <message>
        <source>Right answers a minute</source>
        <extracomment>The upper band of the chart of runs.</extracomment>
        <translation>1分あたりの正解数</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>The lower band of the chart of runs.</extracomment>
        <translation>正解率</translation>
    </message>
    <message>
        <source>One run, on %1.</source>
        <extracomment>The chart&apos;s description for a screen reader, its first sentence: how many runs, from when to when (the dates, %1 and %2).</extracomment>
        <translation>1回の練習（%1）。</translation>
    </message>
    <message numerus="yes">
        <source>%n runs from %1 to %2.</source>
        <translation>
            <numerusform>%1から%2までに%n回の練習。</numerusform>
        </translation>
    </message>
    <message>
        <source>Right answers a minute from %1 to %2; in the last run %3, with %4 percent right.</source>
        <extracomment>The chart&apos;s description, its second sentence: the fewest and most right answers a minute of the runs, and the last run&apos;s right answers a minute and percent right.</extracomment>
        <translation>1分あたりの正解数は%1から%2。最後の回は%3で、正解率は%4%。</translation>
    </message>
</context>
<context>
    <name>RunsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>A run&apos;s time limit in the table of runs: minutes against the clock (&quot;2 min&quot;), or a number of problems without one (&quot;20 problems&quot;).</extracomment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the table of runs: whose run it was.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Started</source>
        <extracomment>A column of the table of runs: when it started.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>A column of the table of runs: its problem type.</extracomment>
        <translation>計算</translation>
    </message>
    <message>
        <source>Time or problems</source>
        <extracomment>A column of the table of runs: its time limit or number of problems.</extracomment>
        <translation>時間／問題数</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>A column of the table of runs: how many answers were given.</extracomment>
        <translation>解答数</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column of the table of runs: how many were right.</extracomment>
        <translation>正解数</translation>
    </message>
    <message>
        <source>Right a minute</source>
        <extracomment>A column of the table of runs: right answers a minute.</extracomment>
        <translation>1分あたりの正解数</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>A column of the table of runs: percent right.</extracomment>
        <translation>正解率</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n問</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Addition</source>
        <translation>たし算</translation>
    </message>
    <message>
        <source>First numbers</source>
        <extracomment>The first of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>1つ目の数</translation>
    </message>
    <message>
        <source>Second numbers</source>
        <extracomment>The second of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>2つ目の数</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The answers of the subtraction facts: 1-10 and &quot;3&quot; taken away give 4 − 3 … 13 − 3.
----------
The answers of the division facts: 1-10 divided by &quot;7&quot; give 7 ÷ 7 … 70 ÷ 7.</extracomment>
        <translation>答え</translation>
    </message>
    <message>
        <source>Numbers taken away</source>
        <extracomment>The number taken away in each subtraction fact.</extracomment>
        <translation>ひく数</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>わり算</translation>
    </message>
    <message>
        <source>Divisors</source>
        <extracomment>The number divided by in each division fact.</extracomment>
        <translation>わる数</translation>
    </message>
    <message>
        <source>Vivaruv: settings for teachers and parents</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Vivaruv：先生と保護者のための設定</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The tab of the settings for practice: the facts and the runs.</extracomment>
        <translation>練習</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <extracomment>The group of the settings that choose the facts a learner practises.</extracomment>
        <translation>練習する計算</translation>
    </message>
    <message>
        <source>Choose the numbers of the facts for a problem type. A type not chosen keeps its problems of the numbers 1 to 10. Write numbers from 0 to 12 and ranges, such as 7, or 2,5,10, or 1-10.</source>
        <extracomment>How the facts are chosen, above the four problem types.</extracomment>
        <translation>計算の種類ごとに、問題に使う数を選んでください。選ばなかった種類は、これまでどおり1から10までの数の問題になります。0から12までの数や範囲を、「7」「2,5,10」「1-10」のように書きます。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for a field of the facts: the problem type and the field&apos;s caption, &quot;Multiplication: First numbers&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Show addition and multiplication facts both ways round (3 × 7 and 7 × 3)</source>
        <extracomment>Whether addition and multiplication facts come either way round.</extracomment>
        <translation>たし算とかけ算では、2つの数を入れかえた問題も出す（3 × 7 と 7 × 3）</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>The group of the settings for a run of problems.</extracomment>
        <translation>出題のしかた</translation>
    </message>
    <message>
        <source>Up to 100 problems against the clock, in the time the learner chooses</source>
        <extracomment>A run against the clock: the learner chooses two to eight minutes for up to 100 problems.</extracomment>
        <translation>子どもが選んだ制限時間内に、最大100問</translation>
    </message>
    <message>
        <source>A number of problems without a clock:</source>
        <extracomment>A run of a number of problems without a clock; the number follows.</extracomment>
        <translation>時間制限なしで、決まった数の問題：</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>問題数</translation>
    </message>
    <message>
        <source>Show the right answer after a wrong one</source>
        <extracomment>Whether a wrong answer is followed by the whole fact with its right answer.</extracomment>
        <translation>まちがえたときに正しい答えを表示する</translation>
    </message>
    <message>
        <source>Offer the missed problems for practice when a run ends</source>
        <extracomment>Whether the end of a run with wrong answers offers to practise those problems again.</extracomment>
        <translation>問題が終わったら、まちがえた問題の練習をすすめる</translation>
    </message>
    <message>
        <source>no numbers are written</source>
        <extracomment>A refused value in the settings window: a field of the facts is empty.</extracomment>
        <translation>数が書かれていません</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <extracomment>What is wrong in the settings window: the problem type, the field&apos;s caption and why, &quot;Multiplication, Second numbers: 13 is not a number from 0 to 12.&quot;</extracomment>
        <translation>%1、%2：%3。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <extracomment>The settings file could not be written; %1 is its name.</extracomment>
        <translation>設定を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The settings window&apos;s button that writes the settings and closes the window.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The settings window&apos;s button that closes it without writing anything.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The tab of the settings for keeping each learner&apos;s answers.</extracomment>
        <translation>記録</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The tab that shows the kept answers: the grid of facts, the chart of runs, the class.</extracomment>
        <translation>学習状況</translation>
    </message>
    <message>
        <source>Keep each learner&apos;s answers, to see their progress</source>
        <extracomment>Whether each learner&apos;s answers are kept, to show their progress.</extracomment>
        <translation>子どもごとに解答を記録して、学習状況を見られるようにする</translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>The caption of the folder the answers are kept in.</extracomment>
        <translation>フォルダー：</translation>
    </message>
    <message>
        <source>the user&apos;s own data folder</source>
        <extracomment>What an empty folder means.</extracomment>
        <translation>ユーザー自身のデータフォルダー</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button that opens a window to choose the folder.</extracomment>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Empty: each user&apos;s own data folder, private to the user. A class&apos;s folder on a file server keeps every pupil&apos;s answers together; the README tells how to set it up so that pupils cannot read each other&apos;s.</source>
        <extracomment>How a class&apos;s folder works, under the folder.</extracomment>
        <translation>空欄のとき：ユーザーごとのデータフォルダー（本人だけが読めます）。ファイルサーバー上のクラスのフォルダーを指定すると、全員の解答をまとめて記録します。子ども同士がほかの子の解答を読めないようにする設定方法は README にあります。</translation>
    </message>
    <message>
        <source>Learners, one name a line (empty: the user logged in):</source>
        <extracomment>The caption of the names of a class&apos;s learners, one a line.</extracomment>
        <translation>子どもの名前（1行に1人。空欄のときはログイン中のユーザー）：</translation>
    </message>
    <message>
        <source>An answer this quick counts as known by heart:</source>
        <extracomment>The caption of the seconds within which a right answer counts as known by heart; the number follows.</extracomment>
        <translation>この時間内に正しく答えたら「おぼえた」とする：</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Facts not yet known come more often, and a missed fact soon again</source>
        <extracomment>Whether facts not yet known by heart come more often in a run, and a missed fact soon again.</extracomment>
        <translation>まだ覚えていない計算を多めに出し、まちがえた計算はすぐにもう一度出す</translation>
    </message>
    <message>
        <source>The folder for the answers</source>
        <extracomment>The title of the window that chooses the folder for the answers.</extracomment>
        <translation>解答を記録するフォルダー</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A refused folder for the answers: it must be given whole, from the root or a drive.</extracomment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source> second</source>
        <extracomment>The unit after the number of seconds, with the blank before it: &quot; second&quot; after 1. Translate the plural forms by the number.</extracomment>
        <translation> 秒</translation>
    </message>
</context>
<context>
    <name>TeacherSettings</name>
    <message>
        <source>&quot;%1&quot; is not a list of numbers and ranges such as &quot;2,5,10&quot; or &quot;1-10&quot;</source>
        <extracomment>A refused value of the settings. %1 is what was written, such as &quot;1..10&quot;.</extracomment>
        <translation>「%1」は、「2,5,10」や「1-10」のような数と範囲の並びではありません</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <extracomment>A refused value of the settings: a number beyond what a list may hold.</extracomment>
        <translation>%1 は %2 から %3 までの数ではありません</translation>
    </message>
    <message>
        <source>the range %1 runs backwards</source>
        <extracomment>A refused value of the settings: a range such as &quot;10-1&quot; that runs downwards.</extracomment>
        <translation>範囲 %1 が大きい数から小さい数への逆順になっています</translation>
    </message>
    <message>
        <source>a divisor of 0 is not allowed</source>
        <extracomment>A refused value of the settings: no problem may divide by 0.</extracomment>
        <translation>わる数に 0 は使えません</translation>
    </message>
    <message>
        <source>not two lists of numbers separated by a blank, such as &quot;7 1-10&quot;</source>
        <extracomment>A refused value of the settings: a fact needs two lists of numbers, such as &quot;7 1-10&quot;.</extracomment>
        <translation>「7 1-10」のように空白で区切った2つの数の並びではありません</translation>
    </message>
    <message>
        <source>not true or false</source>
        <extracomment>A refused value of the settings: a yes-or-no setting holds another word.</extracomment>
        <translation>true でも false でもありません</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <extracomment>A refused value of the settings: a setting that takes a whole number holds something else.</extracomment>
        <translation>%1 から %2 までの整数ではありません</translation>
    </message>
    <message>
        <source>not a full path to a folder</source>
        <extracomment>A refused value of the settings: the folder for the records must be given whole.</extracomment>
        <translation>フォルダーの絶対パスではありません</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <extracomment>A settings file that is there but cannot be read.</extracomment>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>not a setting of this program</source>
        <extracomment>A refused line of the settings: a key the program does not know.</extracomment>
        <translation>このプログラムの設定項目ではありません</translation>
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
        <translation>じょうほう(&amp;A)</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>つくったひと：Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Ver. %1</translation>
    </message>
</context>
</TS>
