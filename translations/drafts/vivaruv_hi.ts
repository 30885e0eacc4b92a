<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>नाम[:विकल्प]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>दिए गए नाम वाला प्लैटफ़ॉर्म प्लगइन इस्तेमाल करता है: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>पथ</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>दिए गए पथ में प्लैटफ़ॉर्म प्लगइन खोजता है।</translation>
    </message>
    <message>
        <source>name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>दिए गए नाम वाली प्लैटफ़ॉर्म थीम इस्तेमाल करता है।</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>दिए गए नाम वाला इनपुट प्लगइन भी लोड करता है।</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>ज्यामिति</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>पहली विंडो को यह आकार और स्थान देता है: WIDTHxHEIGHT+X+Y।</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>विंडो का डिफ़ॉल्ट आइकन तय करता है।</translation>
    </message>
    <message>
        <source>title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>पहली विंडो का शीर्षक तय करता है।</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>विंडो को दाएँ से बाएँ सजाता है।</translation>
    </message>
    <message>
        <source>session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>प्रोग्राम को पिछले सत्र से वापस लाता है।</translation>
    </message>
    <message>
        <source>display</source>
        <translation>डिस्प्ले</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>$DISPLAY की जगह यह X डिस्प्ले इस्तेमाल करता है।</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>X पर विंडो का रिसोर्स नाम तय करता है।</translation>
    </message>
    <message>
        <source>id</source>
        <translation>आईडी</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>यह X विज़ुअल इस्तेमाल करता है।</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>X पर माउस या कीबोर्ड को कभी ग्रैब नहीं करता।</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>डीबगर में चलते समय भी X पर माउस और कीबोर्ड को ग्रैब करता है।</translation>
    </message>
    <message>
        <source>style</source>
        <translation>शैली</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>नियंत्रणों को इस शैली में बनाता है: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>दी गई फ़ाइल की स्टाइल शीट लागू करता है।</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>अंत में छापता है कि कितने विजेट बचे रह गए और सबसे ज्यादा कितने थे।</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Qt की टेस्टेबिलिटी लाइब्रेरी लोड करता है।</translation>
    </message>
    <message>
        <source>options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, गणित का अभ्यास: घड़ी से होड़ लगाकर 100 तक सवाल हल करो।
Qt के सामान्य विकल्प, जैसे -platform और -style, भी चलते हैं; --help-all उनकी सूची दिखाता है।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>अनपेक्षित आर्ग्युमेंट &apos;%1&apos;: यह प्रोग्राम कोई फ़ाइल नहीं खोलता।</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>ज्यादा जानकारी के लिए &apos;%1 --help&apos; चलाओ।</translation>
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
        <translation>&amp;ठहरो</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;परखो</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बं&amp;द करो</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;चलो</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>सही प्रतिशत:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>बचे सवाल:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>गलत:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>सही:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>बचा समय</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>समय </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>सवाल</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>जोड़</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>भाग</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>घटाव</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>दो मिनट</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>तीन मिनट</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>चार मिनट</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>पाँच मिनट</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>छह मिनट</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>सात मिनट</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>आठ मिनट</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>धन</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>ऋण</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>भाग</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <extracomment>The time left as a screen reader says it: minutes and seconds (&quot;1:05&quot;).</extracomment>
        <translation>%1 मिनट %2 सेकंड</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>सही। %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>गलत। %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>100 सवालों के लिए तुम्हें कितना समय चाहिए?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>कृपया चुनो कि कौन-से सवाल करने हैं!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>शाबाश! तुमने सारे 100 सवाल कर लिए</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>समय खत्म हो गया!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>वाप&amp;स</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>कोई गड़बड़ी मिली? मुझे लिखो: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>डाउनलोड करने के लिए धन्यवाद</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>जा&amp;नकारी</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>प्रोग्रामर: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>संस्करण %1</translation>
    </message>
</context>
</TS>
