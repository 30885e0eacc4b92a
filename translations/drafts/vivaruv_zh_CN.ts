<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>名称[:选项]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>使用指定名称的平台插件：xcb、wayland、offscreen 等。</translation>
    </message>
    <message>
        <source>path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>在指定路径中查找平台插件。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>使用指定名称的平台主题。</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>同时加载指定名称的输入插件。</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>为第一个窗口设置此几何尺寸：宽x高+X+Y。</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>设置窗口的默认图标。</translation>
    </message>
    <message>
        <source>title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>设置第一个窗口的标题。</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>从右到左排列窗口。</translation>
    </message>
    <message>
        <source>session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>从先前的会话恢复程序。</translation>
    </message>
    <message>
        <source>display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>使用此 X 显示，而不是 $DISPLAY。</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>设置窗口在 X 上的资源名称。</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>使用此 X 视觉（visual）。</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>在 X 上从不抓取鼠标和键盘。</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>即使在调试器下，也在 X 上抓取鼠标和键盘。</translation>
    </message>
    <message>
        <source>style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>以此样式绘制控件：Fusion、Windows 等。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>应用指定文件中的样式表。</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>结束时打印剩余多少个部件以及最多时有多少个。</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>加载 Qt 的可测试性库。</translation>
    </message>
    <message>
        <source>options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv，算术练习：限时完成最多100道题。
Qt 的标准选项（如 -platform 和 -style）同样可用；--help-all 会列出它们。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>意外的参数“%1”：本程序不打开文件。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>请尝试“%1 --help”以获取更多信息。</translation>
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
        <translation>停止&amp;P</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>确定&amp;C</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出&amp;X</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始&amp;S</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>正确率：</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>剩余题数：</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>答错：</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>答对：</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>时间 </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>题型</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>加法</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>除法</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>减法</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>两分钟</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>三分钟</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>四分钟</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>五分钟</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>六分钟</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>七分钟</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>八分钟</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>答案</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>加</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>减</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>乘</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>除以</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <extracomment>The time left as a screen reader says it: minutes and seconds (&quot;1:05&quot;).</extracomment>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>答对了。%1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>答错了。%1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>做100道题，你想要多长时间？</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>请选择你想做的题型！！</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>真棒！100道题全部做完了</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>时间到！！</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>发现错误？请来信：derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>感谢下载本程序</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>编程：Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>版本 %1</translation>
    </message>
</context>
</TS>
