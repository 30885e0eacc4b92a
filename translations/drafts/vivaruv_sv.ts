<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>namn[:alternativ]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Använder plattformsinsticksmodulen namn: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>sökväg</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Söker efter plattformsinsticksmoduler i sökväg.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>namn</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Använder plattformstemat namn.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Läser även in inmatningsmodulen namn.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometri</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Ger det första fönstret den här geometrin: BREDDxHÖJD+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>ikon</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Anger fönstrens standardikon.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titel</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Anger det första fönstrets titel.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Ordnar fönstren från höger till vänster.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>session</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Återställer programmet från en tidigare session.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>skärm</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Använder den här X-skärmen i stället för $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Anger fönstrens resursnamn under X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Använder den här X-visualen.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Fångar aldrig musen eller tangentbordet under X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Fångar musen och tangentbordet under X även i en felsökare.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>stil</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Ritar fönstrens kontroller i den här stilen: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Använder stilmallen i fil.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Skriver till sist ut hur många komponenter som fanns kvar och hur många det som mest fanns.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Läser in testbiblioteket i Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>alternativ</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, ett program för att öva räkning: räkna upp till 100 uppgifter mot klockan.
Standardalternativen i Qt, som -platform och -style, fungerar också; --help-all visar dem.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Oväntat argument ”%1”: programmet öppnar inga filer.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova ”%1 --help” för mer information.</translation>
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
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translatorcomment>Rätta: what the teacher does to an answer; Svara (75 px) would also fit.</translatorcomment>
        <translation>&amp;Rätta</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translatorcomment>Stäng: the teacher&apos;s Avsluta needs 116 of 113 px.</translatorcomment>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translatorcomment>Börja, not Starta: Stäng takes S because Avsluta needs 116 of 113 px.</translatorcomment>
        <translation>&amp;Börja</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Procent rätt:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Uppgifter kvar:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Fel:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Rätt:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Tid kvar</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Tid </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translatorcomment>The teacher&apos;s word is Räknesätt, 109 of 105 px; this caption cannot grow.</translatorcomment>
        <translation>Uppgifter</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Två minuter</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Tre minuter</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Fyra minuter</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Fem minuter</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Sex minuter</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Sju minuter</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Åtta minuter</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>Svar</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translatorcomment>Swedish schools write multiplication with a raised dot (7 · 8), read &quot;gånger&quot;.</translatorcomment>
        <translation>gånger</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translatorcomment>Swedish schools write division with a fraction bar or a slash (56 / 7), read &quot;delat med&quot;.</translatorcomment>
        <translation>delat med</translation>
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
        <translation>Rätt. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Fel. %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Hur lång tid vill du ha på dig för 100 uppgifter?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Välj vilket räknesätt du vill öva på!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Bra jobbat! Du har räknat alla 100 uppgifter</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Tiden är slut!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Tillbaka</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>Hittat ett fel? Skriv till derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Tack för att du laddade ner programmet!</translation>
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
        <translatorcomment>Om programmet needs 92 of 83 px.</translatorcomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Programmerat av: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
