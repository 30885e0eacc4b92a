<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>שם[:אפשרויות]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>משתמש בתוסף הפלטפורמה בשם הנתון: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>נתיב</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>מחפש תוספי פלטפורמה בנתיב הנתון.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>משתמש בערכת הנושא של הפלטפורמה בשם הנתון.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>טוען גם את תוסף הקלט בשם הנתון.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>ממדים</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>קובע לחלון הראשון את הגודל והמיקום האלה: WIDTHxHEIGHT+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>סמל</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>קובע את סמל ברירת המחדל של החלונות.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>קובע את הכותרת של החלון הראשון.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>מסדר את החלונות מימין לשמאל.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>משחזר את התוכנה מהפעלה קודמת.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>משתמש בתצוגת X הזאת במקום $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>קובע את שם המשאב של החלונות ב־X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>משתמש ב־visual הזה של X.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>אף פעם לא תופס את העכבר או את המקלדת ב־X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>תופס את העכבר ואת המקלדת ב־X גם תחת מנפה שגיאות.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>סגנון</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>מצייר את רכיבי הממשק בסגנון הזה: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --export: the file to write.</extracomment>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>מחיל את גיליון הסגנונות שבקובץ הנתון.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>מדפיס בסוף כמה רכיבי ממשק נשארו וכמה היו לכל היותר.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>טוען את ספריית הבדיקות של Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, תרגול חשבון: פתרו עד 100 תרגילים נגד השעון.
התוכנה מקבלת גם את האפשרויות הרגילות של Qt, כמו -platform או -style; --help-all מציג אותן.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>ארגומנט לא צפוי &apos;%1&apos;: התוכנה לא פותחת קבצים.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>למידע נוסף הריצו &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Vivaruv %1</source>
        <translation>Vivaruv %1</translation>
    </message>
    <message>
        <source>Opens the settings for teachers and parents.</source>
        <extracomment>The help of the command line&apos;s option that opens the settings window.</extracomment>
        <translation>פותח את ההגדרות למורים ולהורים.</translation>
    </message>
    <message>
        <source>vivaruv: %1: %2; it is left out.</source>
        <extracomment>A refused value of the settings file, on standard error: the file with the key and value, and why. The program goes on as if the line were not there.</extracomment>
        <translation>vivaruv: %1: %2; לא נלקח בחשבון.</translation>
    </message>
    <message>
        <source>Writes every learner&apos;s kept answers into the CSV file.</source>
        <extracomment>The help of the command line&apos;s option that writes every kept answer into a CSV file.</extracomment>
        <translation>כותב את התשובות השמורות של כל התלמידים לקובץ ה־CSV.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>אי אפשר לכתוב לקובץ %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to %1 from %2.</source>
        <extracomment>After --export: how many answers went into the file (%1), from the folder (%2).</extracomment>
        <translation>
            <numerusform>תשובה אחת נכתבה לקובץ %1 מהתיקייה %2.</numerusform>
            <numerusform>%n תשובות נכתבו לקובץ %1 מהתיקייה %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrillSpeech</name>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translatorcomment>Pointed for eSpeak NG, which reads bare Hebrew words letter by letter (“תשובה” as “tšvvʔ”): the dots and the dagesh stand before the vowel, the order eSpeak NG reads (after the vowel it spells the marks out), and the dagesh only on ב כ פ ת, the letters it changes.</translatorcomment>
        <translation>תְשוּבָה</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translatorcomment>Pointed, as “Answer”.</translatorcomment>
        <translation>וְעוֹד</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translatorcomment>Pointed, as “Answer”.</translatorcomment>
        <translation>פחות</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translatorcomment>Pointed, as “Answer”.</translatorcomment>
        <translation>קָפוּל</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translatorcomment>Pointed, as “Answer”.</translatorcomment>
        <translation>חֶלְקֵי</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translatorcomment>In words (“1 דקה” is not written), pointed as “Answer”; אַחָת with qamats, since eSpeak NG reads חַ inside a word as a furtive patach (“aacht”).</translatorcomment>
        <translation>דַקָה אַחָת</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;2 minutes 54 seconds&quot;.</extracomment>
        <translatorcomment>One, and two and more. The counts the program says, 2 to 8, are in SPOKEN_MINUTES in words: eSpeak NG says no digits in Hebrew.</translatorcomment>
        <translation>
            <numerusform>דַקָה אַחָת</numerusform>
            <numerusform>%n דַקוֹת</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>Seconds of a time said in words, as in &quot;2 minutes 1 second&quot;.</extracomment>
        <translatorcomment>In words, pointed as “1 minute”.</translatorcomment>
        <translation>שְנִיָה אַחָת</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Seconds of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translatorcomment>One, and two and more. The counts the program says, 2 to 59, are in SPOKEN_SECONDS in words.</translatorcomment>
        <translation>
            <numerusform>שְנִיָה אַחָת</numerusform>
            <numerusform>%n שְנִיוֹת</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time in words: the minutes, then the seconds (&quot;1 minute 54 seconds&quot;).</extracomment>
        <translatorcomment>With ו, as a teacher says the time. Every count of seconds is said in words (SPOKEN_SECONDS, “1 second”), so ו joins a word: “דקה אחת וחמישים וארבע שניות”, “ושנייה אחת”.</translatorcomment>
        <translation>%1 ו%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left in the run, as a screen reader says it (&quot;1 minute 54 seconds left&quot;).</extracomment>
        <translatorcomment>The clock&apos;s caption; pointed, as “Answer”.</translatorcomment>
        <translation>זְמַן שֶנוֹתַר: %1</translation>
    </message>
    <message>
        <source>Correct: %1. Wrong: %2. Percent correct: %3.</source>
        <extracomment>The score as a screen reader says it, with the words of the window&apos;s captions.</extracomment>
        <translatorcomment>The window&apos;s captions; אחוז הצלחה pointed, as “Answer”. נכון and לא נכון eSpeak NG reads bare (it cannot read לֹא pointed).</translatorcomment>
        <translation>נכון: %1. לא נכון: %2. אֲחוּז הַצְלָחָה: %3.</translation>
    </message>
    <message>
        <source>Type an answer first. %1</source>
        <extracomment>What a screen reader says after Check with an empty answer: a hint, then the problem again.</extracomment>
        <translatorcomment>The plural, as the messages speak to the child; pointed, as “Answer”.</translatorcomment>
        <translation>קִתְבוּ קוֹדֶם תְשוּבָה. %1</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>נכון. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>לא נכון. %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>What a screen reader says when the learner stops a run, before the score.</extracomment>
        <translatorcomment>“You stopped the practice”, as the button עצור; pointed, as “Answer” (eSpeak NG cannot read the hataf segol of נֶעֱצַר).</translatorcomment>
        <translation>עֲצַרְתֶם אֶת הַתִרְגוּל.</translation>
    </message>
    <message>
        <source>All 100 problems done.</source>
        <extracomment>What a screen reader says after the hundredth answer, before the score.</extracomment>
        <translatorcomment>As the message at the end, with מאה in words: eSpeak NG says no digits. Pointed, as “Answer”.</translatorcomment>
        <translation>סִיַמְתֶם אֶת מְאַת הַתַרְגִילִים.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <extracomment>What a screen reader says when the time of a run is up, before the score.</extracomment>
        <translatorcomment>Pointed, as “Answer”.</translatorcomment>
        <translation>הַזְמַן נִגְמַר.</translation>
    </message>
    <message>
        <source>Correct.</source>
        <extracomment>The result of the last answer of a run, as a screen reader says it.</extracomment>
        <translation>נכון.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>לא נכון.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends a sentence that a screen reader says, with the language&apos;s full stop: &quot;%1.&quot; in most languages, &quot;%1。&quot; in Chinese and Japanese, &quot;%1।&quot; in Hindi.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A problem with its right answer, as a screen reader says it after a wrong answer: &quot;7 times 8 is 56&quot;. %1 is the problem, %2 its answer.</extracomment>
        <translatorcomment>Pointed, as “Answer”.</translatorcomment>
        <translation>%1 שָוֶה %2</translation>
    </message>
    <message>
        <source>Wrong. %1. %2</source>
        <extracomment>What a screen reader says after a wrong answer where the right one is shown: the result, the problem answered with its right answer (&quot;7 times 8 is 56&quot;), then the next problem.</extracomment>
        <translation>לא נכון. %1. %2</translation>
    </message>
    <message>
        <source>The problem is done.</source>
        <extracomment>What a screen reader says after the answer of a run of one problem without a clock, before the score.</extracomment>
        <translatorcomment>“סיימתם”, not “פתרתם”: it is said also when the answer was wrong. Pointed, as “Answer”.</translatorcomment>
        <translation>סִיַמְתֶם אֶת הַתַרְגִיל.</translation>
    </message>
    <message numerus="yes">
        <source>All %n problems done.</source>
        <extracomment>What a screen reader says after the last answer of a run of a number of problems without a clock, before the score.</extracomment>
        <translatorcomment>One, and two and more. “סיימתם”, not “פתרתם”: it is said also when some answers were wrong. Pointed, as “Answer”.</translatorcomment>
        <translation>
            <numerusform>סִיַמְתֶם תַרְגִיל אֶחָד.</numerusform>
            <numerusform>סִיַמְתֶם אֶת %n הַתַרְגִילִים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong. %1.</source>
        <extracomment>The result of the last answer of a run where the right answer is shown: &quot;Wrong. 7 times 8 is 56.&quot;, before the end of the run.</extracomment>
        <translation>לא נכון. %1.</translation>
    </message>
    <message>
        <source>SPOKEN_MINUTES</source>
        <extracomment>Counts of minutes that eSpeak NG, the speech engine, says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;3=ثلاث دقائق|4=أربع دقائق&quot; where the engine gives the number the wrong gender. Write &quot;-&quot; where it says every count right.</extracomment>
        <translatorcomment>eSpeak NG says no digits in Hebrew (“2 דקות” is heard as “dkvt”): every count the program says in words, feminine, pointed as “Answer”; one minute is “1 minute”.</translatorcomment>
        <translation>2=שְתֵי דַקוֹת|3=שָלוֹש דַקוֹת|4=אַרְבּעַ דַקוֹת|5=חָמֵש דַקוֹת|6=שֵש דַקוֹת|7=שֶבַע דַקוֹת|8=שְמוֹנֶה דַקוֹת</translation>
    </message>
    <message>
        <source>SPOKEN_SECONDS</source>
        <extracomment>Counts of seconds that eSpeak NG says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;2=两秒&quot; where the engine says 二秒. Write &quot;-&quot; where it says every count right.</extracomment>
        <translatorcomment>As SPOKEN_MINUTES, 2 to 59; one second is “1 second”. Joined with וּ before a shva (וּשְׁתַּיִם, וּשְׁמוֹנֶה), else וְ.</translatorcomment>
        <translation>2=שְתֵי שְנִיוֹת|3=שָלוֹש שְנִיוֹת|4=אַרְבּעַ שְנִיוֹת|5=חָמֵש שְנִיוֹת|6=שֵש שְנִיוֹת|7=שֶבַע שְנִיוֹת|8=שְמוֹנֶה שְנִיוֹת|9=תֵשַע שְנִיוֹת|10=עֶסֶר שְנִיוֹת|11=אַחָת עֶסְרֵה שְנִיוֹת|12=שְתֵים עֶסְרֵה שְנִיוֹת|13=שְלוֹש עֶסְרֵה שְנִיוֹת|14=אַרְבּעַ עֶסְרֵה שְנִיוֹת|15=חֲמֵש עֶסְרֵה שְנִיוֹת|16=שֵש עֶסְרֵה שְנִיוֹת|17=שְבַע עֶסְרֵה שְנִיוֹת|18=שְמוֹנֶה עֶסְרֵה שְנִיוֹת|19=תְשַע עֶסְרֵה שְנִיוֹת|20=עֶסְרִים שְנִיוֹת|21=עֶסְרִים וְאַחָת שְנִיוֹת|22=עֶסְרִים וּשְתַיִם שְנִיוֹת|23=עֶסְרִים וְשָלוֹש שְנִיוֹת|24=עֶסְרִים וְאַרְבּעַ שְנִיוֹת|25=עֶסְרִים וְחָמֵש שְנִיוֹת|26=עֶסְרִים וְשֵש שְנִיוֹת|27=עֶסְרִים וְשֶבַע שְנִיוֹת|28=עֶסְרִים וּשְמוֹנֶה שְנִיוֹת|29=עֶסְרִים וְתֵשַע שְנִיוֹת|30=שְלוֹשִים שְנִיוֹת|31=שְלוֹשִים וְאַחָת שְנִיוֹת|32=שְלוֹשִים וּשְתַיִם שְנִיוֹת|33=שְלוֹשִים וְשָלוֹש שְנִיוֹת|34=שְלוֹשִים וְאַרְבּעַ שְנִיוֹת|35=שְלוֹשִים וְחָמֵש שְנִיוֹת|36=שְלוֹשִים וְשֵש שְנִיוֹת|37=שְלוֹשִים וְשֶבַע שְנִיוֹת|38=שְלוֹשִים וּשְמוֹנֶה שְנִיוֹת|39=שְלוֹשִים וְתֵשַע שְנִיוֹת|40=אַרְבָעִים שְנִיוֹת|41=אַרְבָעִים וְאַחָת שְנִיוֹת|42=אַרְבָעִים וּשְתַיִם שְנִיוֹת|43=אַרְבָעִים וְשָלוֹש שְנִיוֹת|44=אַרְבָעִים וְאַרְבּעַ שְנִיוֹת|45=אַרְבָעִים וְחָמֵש שְנִיוֹת|46=אַרְבָעִים וְשֵש שְנִיוֹת|47=אַרְבָעִים וְשֶבַע שְנִיוֹת|48=אַרְבָעִים וּשְמוֹנֶה שְנִיוֹת|49=אַרְבָעִים וְתֵשַע שְנִיוֹת|50=חֲמִשִים שְנִיוֹת|51=חֲמִשִים וְאַחָת שְנִיוֹת|52=חֲמִשִים וּשְתַיִם שְנִיוֹת|53=חֲמִשִים וְשָלוֹש שְנִיוֹת|54=חֲמִשִים וְאַרְבּעַ שְנִיוֹת|55=חֲמִשִים וְחָמֵש שְנִיוֹת|56=חֲמִשִים וְשֵש שְנִיוֹת|57=חֲמִשִים וְשֶבַע שְנִיוֹת|58=חֲמִשִים וּשְמוֹנֶה שְנִיוֹת|59=חֲמִשִים וְתֵשַע שְנִיוֹת</translation>
    </message>
    <message>
        <source>SPOKEN_NAMES</source>
        <extracomment>Words of the windows that eSpeak NG, the speech engine, cannot read in your language, with the word a screen reader is to say instead: &quot;shown=said&quot; pairs separated by &quot;|&quot;, such as &quot;開始=かいし|停止=ちゅうし&quot; in Japanese, whose kanji eSpeak NG does not read. Write &quot;-&quot; where the engine reads every word of the windows.</extracomment>
        <translatorcomment>Every caption, button and list item of the windows, pointed as “Answer”: eSpeak NG reads none of them bare but נכון and לא נכון. Not זמן שנותר: the caption becomes ללא הגבלת זמן in a run without a clock, and the name would stay. יְצִיאַה with patach: eSpeak NG reads אָה at the end as “o”.</translatorcomment>
        <translation>התחל=הַתְחֵל|עצור=עֲצוֹר|בדוק=בּדוֹק|יציאה=יְצִיאַה|אחוז הצלחה:=אֲחוּז הַצְלָחָה:|תרגילים שנשארו:=תַרְגִילִים שֶנִשְאֲרוּ:|סוג תרגיל=סוּג תַרְגִיל|חיבור=חִבּוּר|חיסור=חִסוּר|כפל=קֶפֶל|חילוק=חִלוּק|שתי דקות=שְתֵי דַקוֹת|שלוש דקות=שָלוֹש דַקוֹת|ארבע דקות=אַרְבּעַ דַקוֹת|חמש דקות=חָמֵש דַקוֹת|שש דקות=שֵש דַקוֹת|שבע דקות=שֶבַע דַקוֹת|שמונה דקות=שְמוֹנֶה דַקוֹת|אישור=אִשוּר|מידע=מֵידָע|חזרה=חֲזָרָה|מצאתם תקלה? כתבו לי: derazara@example.org=מְצָאתֶם תַקָלָה? קִתְבוּ לִי: derazara@example.org|תודה שהורדתם את התוכנה.=תּוֹדָה שֶהוֹרַדְתֶם אֶת הַתּוֹכְנָה.</translation>
    </message>
    <message>
        <source>SPOKEN_NUMBERS</source>
        <extracomment>Where eSpeak NG, the speech engine, says no digits or says numbers wrongly in your language: the whole numbers from 0 to 144 in words, as a child hears them in arithmetic, in &quot;number=words&quot; pairs separated by &quot;|&quot; (&quot;0=zero|1=one|2=two|...&quot;). Write &quot;-&quot; where the engine says numbers right.</extracomment>
        <translatorcomment>eSpeak NG&apos;s Hebrew voice says nothing for a digit: every number in words, pointed as SPOKEN_SECONDS for eSpeak NG; the stresses it cannot place right are listed in docs/languages/he.md.</translatorcomment>
        <translation>0=אֶפֶס|1=אַחָת|2=שְתַייִם|3=שלוש|4=אַרְבּאַ|5=חמש|6=שֵש|7=שֶבַע|8=שְמוֹנֶה|9=תֵשַע|10=עֶסֶר|11=אַחָת עֶסְרֵה|12=שְתֵים עֶסְרֵה|13=שְלוֹש עֶסְרֵה|14=אַרְבּאַ עֶסְרֵה|15=חמש עֶסְרֵה|16=שֵש עֶסְרֵה|17=שְבַע עֶסְרֵה|18=שְמוֹנֶה עֶסְרֵה|19=תְשַע עֶסְרֵה|20=עֶסְרים|21=עֶסְרים וֶאַחָת|22=עֶסְרים וּשְתַייִם|23=עֶסְרים וֶשָלוֹש|24=עֶסְרים וֶאַרְבּאַ|25=עֶסְרים וֶחָמֵש|26=עֶסְרים וְשֵש|27=עֶסְרים וֶשֶבַע|28=עֶסְרים וּשְמוֹנֶה|29=עֶסְרים וֶתֵשַע|30=שְלוֹשִים|31=שְלוֹשִים וֶאַחָת|32=שְלוֹשִים וּשְתַייִם|33=שְלוֹשִים וֶשָלוֹש|34=שְלוֹשִים וֶאַרְבּאַ|35=שְלוֹשִים וֶחָמֵש|36=שְלוֹשִים וְשֵש|37=שְלוֹשִים וֶשֶבַע|38=שְלוֹשִים וּשְמוֹנֶה|39=שְלוֹשִים וֶתֵשַע|40=אַרְבּאַעים|41=אַרְבּאַעים וֶאַחָת|42=אַרְבּאַעים וּשְתַייִם|43=אַרְבּאַעים וֶשָלוֹש|44=אַרְבּאַעים וֶאַרְבּאַ|45=אַרְבּאַעים וֶחָמֵש|46=אַרְבּאַעים וְשֵש|47=אַרְבּאַעים וֶשֶבַע|48=אַרְבּאַעים וּשְמוֹנֶה|49=אַרְבּאַעים וֶתֵשַע|50=חֲמִשִים|51=חֲמִשִים וֶאַחָת|52=חֲמִשִים וּשְתַייִם|53=חֲמִשִים וֶשָלוֹש|54=חֲמִשִים וֶאַרְבּאַ|55=חֲמִשִים וֶחָמֵש|56=חֲמִשִים וְשֵש|57=חֲמִשִים וֶשֶבַע|58=חֲמִשִים וּשְמוֹנֶה|59=חֲמִשִים וֶתֵשַע|60=שִשִים|61=שִשִים וֶאַחָת|62=שִשִים וּשְתַייִם|63=שִשִים וֶשָלוֹש|64=שִשִים וֶאַרְבּאַ|65=שִשִים וֶחָמֵש|66=שִשִים וְשֵש|67=שִשִים וֶשֶבַע|68=שִשִים וּשְמוֹנֶה|69=שִשִים וֶתֵשַע|70=שִבְעים|71=שִבְעים וֶאַחָת|72=שִבְעים וּשְתַייִם|73=שִבְעים וֶשָלוֹש|74=שִבְעים וֶאַרְבּאַ|75=שִבְעים וֶחָמֵש|76=שִבְעים וְשֵש|77=שִבְעים וֶשֶבַע|78=שִבְעים וּשְמוֹנֶה|79=שִבְעים וֶתֵשַע|80=שְמוֹנים|81=שְמוֹנים וֶאַחָת|82=שְמוֹנים וּשְתַייִם|83=שְמוֹנים וֶשָלוֹש|84=שְמוֹנים וֶאַרְבּאַ|85=שְמוֹנים וֶחָמֵש|86=שְמוֹנים וְשֵש|87=שְמוֹנים וֶשֶבַע|88=שְמוֹנים וּשְמוֹנֶה|89=שְמוֹנים וֶתֵשַע|90=תִשְעים|91=תִשְעים וֶאַחָת|92=תִשְעים וּשְתַייִם|93=תִשְעים וֶשָלוֹש|94=תִשְעים וֶאַרְבּאַ|95=תִשְעים וֶחָמֵש|96=תִשְעים וְשֵש|97=תִשְעים וֶשֶבַע|98=תִשְעים וּשְמוֹנֶה|99=תִשְעים וֶתֵשַע|100=מֵאַה|101=מֵאַה וֶאַחָת|102=מֵאַה וּשְתַייִם|103=מֵאַה וֶשָלוֹש|104=מֵאַה וֶאַרְבּאַ|105=מֵאַה וֶחָמֵש|106=מֵאַה וְשֵש|107=מֵאַה וֶשֶבַע|108=מֵאַה וּשְמוֹנֶה|109=מֵאַה וֶתֵשַע|110=מֵאַה וֶעֶסֶר|111=מֵאַה וֶאַחָת עֶסְרֵה|112=מֵאַה וּשְתֵים עֶסְרֵה|113=מֵאַה וּשְלוֹש עֶסְרֵה|114=מֵאַה וֶאַרְבּאַ עֶסְרֵה|115=מֵאַה וֶחֲמֵש עֶסְרֵה|116=מֵאַה וְשֵש עֶסְרֵה|117=מֵאַה וּשְבַע עֶסְרֵה|118=מֵאַה וּשְמוֹנֶה עֶסְרֵה|119=מֵאַה וּתְשַע עֶסְרֵה|120=מֵאַה וֶעֶסְרים|121=מֵאַה עֶסְרים וֶאַחָת|122=מֵאַה עֶסְרים וּשְתַייִם|123=מֵאַה עֶסְרים וֶשָלוֹש|124=מֵאַה עֶסְרים וֶאַרְבּאַ|125=מֵאַה עֶסְרים וֶחָמֵש|126=מֵאַה עֶסְרים וְשֵש|127=מֵאַה עֶסְרים וֶשֶבַע|128=מֵאַה עֶסְרים וּשְמוֹנֶה|129=מֵאַה עֶסְרים וֶתֵשַע|130=מֵאַה וּשְלוֹשִים|131=מֵאַה שְלוֹשִים וֶאַחָת|132=מֵאַה שְלוֹשִים וּשְתַייִם|133=מֵאַה שְלוֹשִים וֶשָלוֹש|134=מֵאַה שְלוֹשִים וֶאַרְבּאַ|135=מֵאַה שְלוֹשִים וֶחָמֵש|136=מֵאַה שְלוֹשִים וְשֵש|137=מֵאַה שְלוֹשִים וֶשֶבַע|138=מֵאַה שְלוֹשִים וּשְמוֹנֶה|139=מֵאַה שְלוֹשִים וֶתֵשַע|140=מֵאַה וֶאַרְבּאַעים|141=מֵאַה אַרְבּאַעים וֶאַחָת|142=מֵאַה אַרְבּאַעים וּשְתַייִם|143=מֵאַה אַרְבּאַעים וֶשָלוֹש|144=מֵאַה אַרְבּאַעים וֶאַרְבּאַ</translation>
    </message>
</context>
<context>
    <name>FactGridModel</name>
    <message>
        <source>known by heart</source>
        <extracomment>A fact whose last answers were right and quick.</extracomment>
        <translatorcomment>ידוע בעל פה: a teacher knows לוח הכפל בעל פה; passive, so that it suits the fact (תרגיל) and needs no gender of the child.</translatorcomment>
        <translation>ידוע בעל פה</translation>
    </message>
    <message>
        <source>right, not yet quick</source>
        <extracomment>A fact whose last answer was right, but not yet quick every time.</extracomment>
        <translation>נכון, אבל עוד לא מהר</translation>
    </message>
    <message>
        <source>missed last time</source>
        <extracomment>A fact whose last answer was wrong.</extracomment>
        <translation>טעות בפעם האחרונה</translation>
    </message>
    <message>
        <source>not practised yet</source>
        <extracomment>A fact never answered yet.</extracomment>
        <translation>עוד לא תורגל</translation>
    </message>
    <message>
        <source>%1: known by heart by %2, missed last time by %3, of %4 who practised it</source>
        <extracomment>A fact of the class&apos;s grid, as a tool tip and a screen reader say it: &quot;7 × 8: known by heart by 5, missed last time by 2, of 8 learners who practised it&quot;.</extracomment>
        <translatorcomment>A pop-directional-formatting mark (U+202C) after %1: the fact comes as “LRE 7 × 8 ” with its PDF cut off with the “=”, so without it the whole text stays in the left-to-right embedding and the fact shows at the left end, after the Hebrew.</translatorcomment>
        <translation>%1‬: ידוע בעל פה אצל %2, טעות בפעם האחרונה אצל %3, מתוך %4 שתרגלו אותו</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>U+202C after %1, as in the class grid’s text.</translatorcomment>
        <translation>%1‬: %2</translation>
    </message>
    <message>
        <source>no mark: %1</source>
        <extracomment>The last part of the grid&apos;s legend: a fact with no mark.</extracomment>
        <translation>בלי סימן: %1</translation>
    </message>
    <message>
        <source>right once</source>
        <extracomment>How many times a learner answered a fact right, in its tool tip: &quot;right 5 times&quot;.</extracomment>
        <translation>תשובה נכונה אחת</translation>
    </message>
    <message numerus="yes">
        <source>right %n times</source>
        <translation>
            <numerusform>תשובה נכונה אחת</numerusform>
            <numerusform>%n תשובות נכונות</numerusform>
        </translation>
    </message>
    <message>
        <source>wrong once</source>
        <extracomment>How many times a learner answered a fact wrong, in its tool tip: &quot;wrong twice&quot;.</extracomment>
        <translation>טעות אחת</translation>
    </message>
    <message numerus="yes">
        <source>wrong %n times</source>
        <translation>
            <numerusform>טעות אחת</numerusform>
            <numerusform>%n טעויות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; %3, %4; last answer in %5 seconds</source>
        <extracomment>A fact of a learner&apos;s grid, as a tool tip and a screen reader say it: the fact and how well it is known, how often right and wrong, and the time of the last answer: &quot;7 × 8: known by heart; right 5 times, wrong once; last answer in 2.1 seconds&quot;.</extracomment>
        <translation>%1‬: %2; %3, %4; התשובה האחרונה תוך %5 שניות</translation>
    </message>
    <message>
        <source>the number: learners who know it by heart</source>
        <extracomment>The last part of the class&apos;s grid&apos;s legend: what the number after each mark counts.</extracomment>
        <translation>המספר: תלמידים שיודעים אותו בעל פה</translation>
    </message>
</context>
<context>
    <name>FactGridView</name>
    <message>
        <source>Facts</source>
        <extracomment>What a screen reader says of the grid of facts: how its cells are marked.</extracomment>
        <translation>תרגילים</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translatorcomment>The access key in brackets after the word, on the English key: an underline under a Hebrew letter reads as a patach to a young reader.</translatorcomment>
        <translation>עצור (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translatorcomment>The access key in brackets, as Stop.</translatorcomment>
        <translation>בדוק (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translatorcomment>The access key in brackets, as Stop.</translatorcomment>
        <translation>יציאה (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translatorcomment>The access key in brackets, as Stop.</translatorcomment>
        <translation>התחל (&amp;S)</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>אחוז הצלחה:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translatorcomment>The teacher&apos;s clearer caption; it grows into the free space toward its number.</translatorcomment>
        <translation>תרגילים שנשארו:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>לא נכון:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>נכון:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>זמן שנותר</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>זמן </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translatorcomment>The caption of the list of problem types: the teacher&apos;s clearer word.</translatorcomment>
        <translation>סוג תרגיל</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>חילוק</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>שתי דקות</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>שלוש דקות</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>ארבע דקות</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>חמש דקות</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>שש דקות</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>שבע דקות</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>שמונה דקות</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>כמה זמן תרצו בשביל 100 תרגילים?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translatorcomment>A polite request: a full stop, no exclamation.</translatorcomment>
        <translation>בחרו בבקשה אילו תרגילים תרצו לפתור.</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translatorcomment>“סיימתם”, not “פתרתם”: it is said also when some answers were wrong; with its end mark.</translatorcomment>
        <translation>כל הכבוד! סיימתם את כל 100 התרגילים!</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>הזמן נגמר!</translation>
    </message>
    <message>
        <source>No time limit</source>
        <extracomment>Where the clock shows in runs against it: a run of a number of problems has none.</extracomment>
        <translatorcomment>Stands where “זמן שנותר” stood; 151 px at 18 pt.</translatorcomment>
        <translation>ללא הגבלת זמן</translation>
    </message>
    <message>
        <source>Good Job! You finished the problem</source>
        <extracomment>The message after the answer of a run of one problem, without a clock.</extracomment>
        <translatorcomment>“סיימתם”, not “פתרתם”: it is said also when the answer was wrong.</translatorcomment>
        <translation>כל הכבוד! סיימתם את התרגיל!</translation>
    </message>
    <message numerus="yes">
        <source>Good Job! You finished all %n Problems</source>
        <extracomment>The message after the last answer of a run of a number of problems without a clock.</extracomment>
        <translatorcomment>One, and two and more. “סיימתם”, not “פתרתם”: it is said also when some answers were wrong; with its end mark and without “!!”.</translatorcomment>
        <translation>
            <numerusform>כל הכבוד! סיימתם תרגיל אחד!</numerusform>
            <numerusform>כל הכבוד! סיימתם את כל %n התרגילים!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translatorcomment>The access key in brackets after the word, as the drill window&apos;s buttons.</translatorcomment>
        <translation>חזרה (&amp;B)</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translatorcomment>תקלה, not טעות: טעות is what the child makes in answers.</translatorcomment>
        <translation>מצאתם תקלה? כתבו לי: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translatorcomment>A sentence, with its full stop.</translatorcomment>
        <translation>תודה שהורדתם את התוכנה.</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name: its title bar in every language but English, which shows &quot;Form2&quot;, and what a screen reader says of it.</extracomment>
        <translatorcomment>As the title window&apos;s button &quot;מידע&quot;.</translatorcomment>
        <translation>מידע על Vivaruv</translation>
    </message>
</context>
<context>
    <name>LearnerProgress</name>
    <message>
        <source>Your addition facts:</source>
        <translation>התרגילים שלכם בחיבור:</translation>
    </message>
    <message>
        <source>Your subtraction facts:</source>
        <translation>התרגילים שלכם בחיסור:</translation>
    </message>
    <message>
        <source>Your multiplication facts:</source>
        <translation>התרגילים שלכם בכפל:</translation>
    </message>
    <message>
        <source>Your division facts:</source>
        <translation>התרגילים שלכם בחילוק:</translation>
    </message>
</context>
<context>
    <name>LearnersWindow</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>The question over the list of the class&apos;s names, before the title window.</extracomment>
        <translatorcomment>מי with the masculine singular, as the language asks “who?” of anyone.</translatorcomment>
        <translation>מי מתרגל עכשיו?</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that goes on with the name picked.</extracomment>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Learner:</source>
        <extracomment>The caption of the list of learners in the settings window&apos;s view of the kept answers.</extracomment>
        <translation>תלמיד/ה:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <extracomment>The caption of the list of problem types in the view of the kept answers.</extracomment>
        <translation>סוג תרגיל:</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>What a screen reader says of the table of runs.
----------
A column of the class&apos;s table: how many runs of the problem type.</extracomment>
        <translation>סבבים</translation>
    </message>
    <message>
        <source>Learners</source>
        <extracomment>What a screen reader says of the table of the class&apos;s learners.</extracomment>
        <translation>תלמידים</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>The button that writes the answers shown (one learner&apos;s or all) into a CSV file.</extracomment>
        <translation>ייצוא…</translation>
    </message>
    <message>
        <source>Delete this learner&apos;s answers…</source>
        <extracomment>The button that deletes every kept answer of the learner chosen.</extracomment>
        <translation>מחיקת התשובות של התלמיד/ה…</translation>
    </message>
    <message>
        <source>Some answers could not be read:</source>
        <extracomment>Over the lines and files of kept answers that could not be read, each said below.</extracomment>
        <translation>לא ניתן היה לקרוא חלק מהתשובות:</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more.</source>
        <translation>
            <numerusform>
… ועוד אחת.</numerusform>
            <numerusform>
… ועוד %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first item of the list of learners: everyone&apos;s answers together.</extracomment>
        <translation>כל הכיתה</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the class&apos;s table: the learner.</extracomment>
        <translation>תלמיד/ה</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class&apos;s table: how many answers of the problem type.</extracomment>
        <translation>תשובות</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>A column of the class&apos;s table: percent right of all those answers.</extracomment>
        <translation>אחוז הצלחה</translation>
    </message>
    <message>
        <source>Right a minute, last run</source>
        <extracomment>A column of the class&apos;s table: right answers a minute in the learner&apos;s last run of the type.</extracomment>
        <translation>נכונות בדקה, בסבב האחרון</translation>
    </message>
    <message>
        <source>Known by heart</source>
        <extracomment>A column of the class&apos;s table: how many facts of the type the learner knows by heart.</extracomment>
        <translation>ידועים בעל פה</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>A column of the class&apos;s table: when the learner last practised the type.</extracomment>
        <translation>תרגול אחרון</translation>
    </message>
    <message>
        <source>answers.csv</source>
        <extracomment>The export&apos;s file name offered: everyone&apos;s answers, or one learner&apos;s.</extracomment>
        <translation>תשובות.csv</translation>
    </message>
    <message>
        <source>answers of %1.csv</source>
        <translation>תשובות של %1.csv</translation>
    </message>
    <message>
        <source>Export the answers</source>
        <extracomment>The title of the window that asks where to write the CSV file.</extracomment>
        <translation>ייצוא התשובות</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file the export writes, in the file window&apos;s list of kinds.</extracomment>
        <translation>קובצי CSV (*.csv)</translation>
    </message>
    <message>
        <source>The answers could not be written to %1: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>לא ניתן היה לכתוב את התשובות לקובץ ⁨%1⁩: %2.</translation>
    </message>
    <message>
        <source>Delete every kept answer of %1? This cannot be undone.</source>
        <extracomment>Asked before a learner&apos;s answers are deleted for good.</extracomment>
        <translation>למחוק את כל התשובות השמורות של ⁨%1⁩? אי אפשר לבטל את המחיקה.</translation>
    </message>
    <message>
        <source>Not all the answers of %1 could be deleted from %2.</source>
        <extracomment>Some of a learner&apos;s files of answers could not be deleted: the learner, and the folder.</extracomment>
        <translation>לא ניתן היה למחוק את כל התשובות של ⁨%1⁩ מהתיקייה ⁨%2⁩.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The button that deletes a learner&apos;s answers, in the question before it.</extracomment>
        <translation>למחוק</translation>
    </message>
    <message>
        <source>Keep them</source>
        <extracomment>The button that keeps a learner&apos;s answers, in the question before deleting them.</extracomment>
        <translation>להשאיר אותן</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help: the first line, before the program&apos;s name and options (&quot;Usage: vivaruv [options]&quot;).</extracomment>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>--help: what stands for the options in &quot;Usage: vivaruv [options]&quot;.</extracomment>
        <translation>[אפשרויות]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading over the list of options.</extracomment>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>--help: the heading over the list of arguments.</extracomment>
        <translatorcomment>As “ארגומנט לא צפוי” in the program&apos;s own error line.</translatorcomment>
        <translation>ארגומנטים:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>מציג עזרה על אפשרויות שורת הפקודה.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>--help: what --help-all does.</extracomment>
        <translation>מציג עזרה כולל אפשרויות של Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>מציג את פרטי הגרסה.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option the program does not know.</extracomment>
        <translation>אפשרות לא מוכרת &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>A mistake on the command line: options the program does not know, listed.</extracomment>
        <translation>אפשרויות לא מוכרות: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option whose value is missing.</extracomment>
        <translation>חסר ערך אחרי &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: a value given to an option that takes none.</extracomment>
        <translation>ערך לא צפוי אחרי &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; for one written from left to right.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>The answer box&apos;s menu (right click). &quot;&amp;&quot; marks each item&apos;s access key.</extracomment>
        <translatorcomment>The access key in brackets after the word, on the English key, as the windows&apos; buttons.</translatorcomment>
        <translation>בטל (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translatorcomment>As Undo.</translatorcomment>
        <translation>בצע שוב (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translatorcomment>As Undo.</translatorcomment>
        <translation>גזור (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translatorcomment>As Undo.</translatorcomment>
        <translation>העתק (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translatorcomment>As Undo.</translatorcomment>
        <translation>הדבק (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translatorcomment>הכול, the Academy&apos;s spelling taught in school.</translatorcomment>
        <translation>בחר הכול</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message.</extracomment>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Your answers cannot be kept in %1: %2. Please tell your teacher. You can go on practising.</source>
        <extracomment>Shown once, in the drill window, when the answers cannot be written: the folder, and why. The learner goes on practising.</extracomment>
        <translatorcomment>The folder between first-strong-isolate marks (U+2068 … U+2069), as the file and learner names in the other texts of answers: without them the Hebrew text shows /tmp/class as tmp/class/.</translatorcomment>
        <translation>אי אפשר לשמור את התשובות שלכם בתיקייה ⁨%1⁩: %2. ספרו בבקשה למורה. אפשר להמשיך לתרגל.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>A file of answers that cannot be read: its name, and why.</extracomment>
        <translation>אי אפשר לקרוא את ⁨%1⁩: %2.</translation>
    </message>
    <message>
        <source>%1 is from a newer version of Vivaruv and is left out.</source>
        <extracomment>A file of answers written by a later version of the program, which this one cannot read.</extracomment>
        <translation>⁨%1⁩ נוצר בגרסה חדשה יותר של Vivaruv ולכן לא נכלל.</translation>
    </message>
    <message>
        <source>%1 is not a file of answers and is left out.</source>
        <extracomment>A file among the answers that is not one of the program&apos;s.</extracomment>
        <translation>⁨%1⁩ אינו קובץ תשובות ולכן לא נכלל.</translation>
    </message>
    <message>
        <source>%1, line %2, is damaged and is left out.</source>
        <extracomment>A line of a file of answers that is damaged or cut short: the file and the line&apos;s number.</extracomment>
        <translation>שורה %2 בקובץ ⁨%1⁩ פגומה ולכן לא נכללה.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why answers cannot be kept: the folder for them cannot be made.</extracomment>
        <translation>אי אפשר ליצור את התיקייה</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <extracomment>Why answers cannot be kept: the folder for them is not there.</extracomment>
        <translation>התיקייה לא קיימת</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Practise these again:</source>
        <extracomment>The review window&apos;s caption over the list of the problems answered wrong in the run, each with its right answer.</extracomment>
        <translation>תרגלו שוב את התרגילים האלה:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The review window&apos;s button that checks an answer of the practice.</extracomment>
        <translatorcomment>Nouns on this window&apos;s buttons (בדיקה, תרגול, סגירה), as a teacher would have them; the drill window&apos;s buttons are verbs only for want of room.</translatorcomment>
        <translation>בדיקה</translation>
    </message>
    <message>
        <source>Practise them</source>
        <extracomment>The review window&apos;s button that starts a practice of the missed problems, without a clock.</extracomment>
        <translation>תרגול</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The review window&apos;s button that closes it.</extracomment>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>The review&apos;s practice after a right answer.</extracomment>
        <translation>נכון!</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <extracomment>The review&apos;s practice after a wrong answer: the problem with its right answer, &quot;7 × 8 = 56&quot;.</extracomment>
        <translatorcomment>A left-to-right mark (U+200E) before %1, so that the fact reads from left to right as Israeli schools write it (2 × 7 = 14); without it the window showed 14 = 7 × 2.</translatorcomment>
        <translation>לא בדיוק. צריך להיות: ⁦%1⁩</translation>
    </message>
    <message>
        <source>Not quite: %1.</source>
        <comment>spoken</comment>
        <extracomment>What a screen reader says after a wrong answer in the review&apos;s practice: &quot;Not quite: 7 times 8 is 56.&quot;</extracomment>
        <translatorcomment>Pointed for eSpeak NG, as the drill window&apos;s spoken texts (DrillSpeech, “Answer”).</translatorcomment>
        <translation>לא בּדִיוּק. צָרִיךְ לִהְיוֹת: %1.</translation>
    </message>
    <message>
        <source>Still to get right: %1</source>
        <extracomment>How many problems of the practice are still to be answered right.</extracomment>
        <translation>נשארו לפתור: %1</translation>
    </message>
    <message>
        <source>Well done! You got every one right.</source>
        <extracomment>The end of the review&apos;s practice: every missed problem has been answered right.</extracomment>
        <translation>כל הכבוד! עניתם נכון על כל התרגילים.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>One missed problem with its right answer, as a screen reader says it in the list of misses that it reads when the review window opens: &quot;7 times 8 is 56.&quot;</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>RunChart</name>
    <message>
        <source>Runs over time</source>
        <extracomment>What a screen reader says of the chart of runs; its description then sums it up.</extracomment>
        <translation>סבבים לאורך זמן</translation>
    </message>
    <message>
        <source>No runs yet.</source>
        <extracomment>The chart&apos;s description when there is nothing to show.</extracomment>
        <translation>עוד אין סבבים.</translation>
    </message>
    <message>
        <source>Right answers a minute</source>
        <extracomment>The upper band of the chart of runs.</extracomment>
        <translation>תשובות נכונות בדקה</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>The lower band of the chart of runs.</extracomment>
        <translation>אחוז הצלחה</translation>
    </message>
    <message>
        <source>One run, on %1.</source>
        <extracomment>The chart&apos;s description for a screen reader, its first sentence: how many runs, from when to when (the dates, %1 and %2).</extracomment>
        <translation>סבב אחד, ב־%1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs from %1 to %2.</source>
        <translation>
            <numerusform>סבב אחד, מ־%1 עד %2.</numerusform>
            <numerusform>%n סבבים, מ־%1 עד %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right answers a minute from %1 to %2; in the last run %3, with %4 percent right.</source>
        <extracomment>The chart&apos;s description, its second sentence: the fewest and most right answers a minute of the runs, and the last run&apos;s right answers a minute and percent right.</extracomment>
        <translation>תשובות נכונות בדקה: בין %1 ל־%2; בסבב האחרון %3, עם %4% הצלחה.</translation>
    </message>
</context>
<context>
    <name>RunsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>A run&apos;s time limit in the table of runs: minutes against the clock (&quot;2 min&quot;), or a number of problems without one (&quot;20 problems&quot;).</extracomment>
        <translation>%1 דק׳</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the table of runs: whose run it was.</extracomment>
        <translation>תלמיד/ה</translation>
    </message>
    <message>
        <source>Started</source>
        <extracomment>A column of the table of runs: when it started.</extracomment>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>A column of the table of runs: its problem type.</extracomment>
        <translation>סוג תרגיל</translation>
    </message>
    <message>
        <source>Time or problems</source>
        <extracomment>A column of the table of runs: its time limit or number of problems.</extracomment>
        <translation>זמן או מספר תרגילים</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>A column of the table of runs: how many answers were given.</extracomment>
        <translation>תשובות</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column of the table of runs: how many were right.</extracomment>
        <translation>נכונות</translation>
    </message>
    <message>
        <source>Right a minute</source>
        <extracomment>A column of the table of runs: right answers a minute.</extracomment>
        <translation>נכונות בדקה</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>A column of the table of runs: percent right.</extracomment>
        <translation>אחוז הצלחה</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>תרגיל אחד</numerusform>
            <numerusform>%n תרגילים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Addition</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>First numbers</source>
        <extracomment>The first of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>מספר ראשון</translation>
    </message>
    <message>
        <source>Second numbers</source>
        <extracomment>The second of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>מספר שני</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The answers of the subtraction facts: 1-10 and &quot;3&quot; taken away give 4 − 3 … 13 − 3.
----------
The answers of the division facts: 1-10 divided by &quot;7&quot; give 7 ÷ 7 … 70 ÷ 7.</extracomment>
        <translation>תשובה</translation>
    </message>
    <message>
        <source>Numbers taken away</source>
        <extracomment>The number taken away in each subtraction fact.</extracomment>
        <translatorcomment>The school&apos;s word (מחוסר − מחסר = הפרש); the captions name one place of the problem each, as “מספר ראשון”.</translatorcomment>
        <translation>מחסר</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>חילוק</translation>
    </message>
    <message>
        <source>Divisors</source>
        <extracomment>The number divided by in each division fact.</extracomment>
        <translatorcomment>The school&apos;s word (מחולק : מחלק = מנה).</translatorcomment>
        <translation>מחלק</translation>
    </message>
    <message>
        <source>Vivaruv: settings for teachers and parents</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Vivaruv: הגדרות למורים ולהורים</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The tab of the settings for practice: the facts and the runs.</extracomment>
        <translation>תרגול</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <extracomment>The group of the settings that choose the facts a learner practises.</extracomment>
        <translation>תרגילים לתרגול</translation>
    </message>
    <message>
        <source>Choose the numbers of the facts for a problem type. A type not chosen keeps its problems of the numbers 1 to 10. Write numbers from 0 to 12 and ranges, such as 7, or 2,5,10, or 1-10.</source>
        <extracomment>How the facts are chosen, above the four problem types.</extracomment>
        <translation>סמנו סוג תרגיל ובחרו את המספרים של התרגילים שלו. בסוג שלא סומן נשארים התרגילים במספרים 1 עד 10. אפשר לכתוב מספרים מ־0 עד 12 וטווחים, למשל 7, או 2,5,10, או 1-10.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for a field of the facts: the problem type and the field&apos;s caption, &quot;Multiplication: First numbers&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show addition and multiplication facts both ways round (3 × 7 and 7 × 3)</source>
        <extracomment>Whether addition and multiplication facts come either way round.</extracomment>
        <translation>להציג תרגילי חיבור וכפל בשני הסדרים (⁦3 × 7⁩ וגם ⁦7 × 3⁩)</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>The group of the settings for a run of problems.</extracomment>
        <translation>סבבי תרגול</translation>
    </message>
    <message>
        <source>Up to 100 problems against the clock, in the time the learner chooses</source>
        <extracomment>A run against the clock: the learner chooses two to eight minutes for up to 100 problems.</extracomment>
        <translation>עד 100 תרגילים נגד השעון, בזמן שבוחרים לפני שמתחילים</translation>
    </message>
    <message>
        <source>A number of problems without a clock:</source>
        <extracomment>A run of a number of problems without a clock; the number follows.</extracomment>
        <translation>מספר קבוע של תרגילים, ללא שעון:</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>מספר התרגילים</translation>
    </message>
    <message>
        <source>Show the right answer after a wrong one</source>
        <extracomment>Whether a wrong answer is followed by the whole fact with its right answer.</extracomment>
        <translation>להציג את התשובה הנכונה אחרי תשובה לא נכונה</translation>
    </message>
    <message>
        <source>Offer the missed problems for practice when a run ends</source>
        <extracomment>Whether the end of a run with wrong answers offers to practise those problems again.</extracomment>
        <translation>להציע בסוף הסבב לתרגל שוב את התרגילים שהיו בהם טעויות</translation>
    </message>
    <message>
        <source>no numbers are written</source>
        <extracomment>A refused value in the settings window: a field of the facts is empty.</extracomment>
        <translation>לא נכתבו מספרים</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <extracomment>What is wrong in the settings window: the problem type, the field&apos;s caption and why, &quot;Multiplication, Second numbers: 13 is not a number from 0 to 12.&quot;</extracomment>
        <translation>%1, בשדה &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <extracomment>The settings file could not be written; %1 is its name.</extracomment>
        <translation>לא ניתן היה לשמור את ההגדרות בקובץ %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The settings window&apos;s button that writes the settings and closes the window.</extracomment>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The settings window&apos;s button that closes it without writing anything.</extracomment>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The tab of the settings for keeping each learner&apos;s answers.</extracomment>
        <translation>שמירת תשובות</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The tab that shows the kept answers: the grid of facts, the chart of runs, the class.</extracomment>
        <translation>התקדמות</translation>
    </message>
    <message>
        <source>Keep each learner&apos;s answers, to see their progress</source>
        <extracomment>Whether each learner&apos;s answers are kept, to show their progress.</extracomment>
        <translation>לשמור את התשובות של כל תלמיד/ה, כדי לעקוב אחר ההתקדמות</translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>The caption of the folder the answers are kept in.</extracomment>
        <translation>תיקייה:</translation>
    </message>
    <message>
        <source>the user&apos;s own data folder</source>
        <extracomment>What an empty folder means.</extracomment>
        <translation>תיקיית הנתונים של המשתמש</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button that opens a window to choose the folder.</extracomment>
        <translation>בחירה…</translation>
    </message>
    <message>
        <source>Empty: each user&apos;s own data folder, private to the user. A class&apos;s folder on a file server keeps every pupil&apos;s answers together; the README tells how to set it up so that pupils cannot read each other&apos;s.</source>
        <extracomment>How a class&apos;s folder works, under the folder.</extracomment>
        <translation>ריק: תיקיית הנתונים של כל משתמש, שרק הוא יכול לקרוא. תיקייה של כיתה בשרת קבצים שומרת את התשובות של כל התלמידים יחד; בקובץ README מוסבר איך להגדיר אותה כך שתלמידים לא יוכלו לקרוא את התשובות זה של זה.</translation>
    </message>
    <message>
        <source>Learners, one name a line (empty: the user logged in):</source>
        <extracomment>The caption of the names of a class&apos;s learners, one a line.</extracomment>
        <translation>תלמידים, שם אחד בכל שורה (ריק: המשתמש המחובר):</translation>
    </message>
    <message>
        <source>An answer this quick counts as known by heart:</source>
        <extracomment>The caption of the seconds within which a right answer counts as known by heart; the number follows.</extracomment>
        <translation>תשובה נכונה בתוך הזמן הזה נחשבת &quot;ידוע בעל פה&quot;:</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> שנייה</numerusform>
            <numerusform> שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>Facts not yet known come more often, and a missed fact soon again</source>
        <extracomment>Whether facts not yet known by heart come more often in a run, and a missed fact soon again.</extracomment>
        <translation>תרגילים שעוד לא ידועים בעל פה יופיעו יותר, ותרגיל שטעו בו יחזור בקרוב</translation>
    </message>
    <message>
        <source>The folder for the answers</source>
        <extracomment>The title of the window that chooses the folder for the answers.</extracomment>
        <translation>התיקייה לשמירת התשובות</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A refused folder for the answers: it must be given whole, from the root or a drive.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source> second</source>
        <extracomment>The unit after the number of seconds, with the blank before it: &quot; second&quot; after 1. Translate the plural forms by the number.</extracomment>
        <translation> שנייה</translation>
    </message>
</context>
<context>
    <name>TeacherSettings</name>
    <message>
        <source>&quot;%1&quot; is not a list of numbers and ranges such as &quot;2,5,10&quot; or &quot;1-10&quot;</source>
        <extracomment>A refused value of the settings. %1 is what was written, such as &quot;1..10&quot;.</extracomment>
        <translatorcomment>A left-to-right mark (U+200E) before %1, so that what was typed, such as 1..10, shows as typed.</translatorcomment>
        <translation>&quot;‎%1&quot; אינו רשימה של מספרים וטווחים כמו &quot;2,5,10&quot; או &quot;1-10&quot;</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <extracomment>A refused value of the settings: a number beyond what a list may hold.</extracomment>
        <translation>%1 אינו בין %2 ל־%3</translation>
    </message>
    <message>
        <source>the range %1 runs backwards</source>
        <extracomment>A refused value of the settings: a range such as &quot;10-1&quot; that runs downwards.</extracomment>
        <translation>הטווח %1 הפוך: ההתחלה גדולה מהסוף</translation>
    </message>
    <message>
        <source>a divisor of 0 is not allowed</source>
        <extracomment>A refused value of the settings: no problem may divide by 0.</extracomment>
        <translation>אסור לחלק ב־0</translation>
    </message>
    <message>
        <source>not two lists of numbers separated by a blank, such as &quot;7 1-10&quot;</source>
        <extracomment>A refused value of the settings: a fact needs two lists of numbers, such as &quot;7 1-10&quot;.</extracomment>
        <translatorcomment>A left-to-right mark (U+200E) before 7 1-10: without it the Hebrew text shows the two lists swapped, 1-10 7.</translatorcomment>
        <translation>צריך שתי רשימות מספרים מופרדות ברווח, כמו &quot;‎7 1-10&quot;</translation>
    </message>
    <message>
        <source>not true or false</source>
        <extracomment>A refused value of the settings: a yes-or-no setting holds another word.</extracomment>
        <translation>לא true ולא false</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <extracomment>A refused value of the settings: a setting that takes a whole number holds something else.</extracomment>
        <translation>לא מספר שלם מ־%1 עד %2</translation>
    </message>
    <message>
        <source>not a full path to a folder</source>
        <extracomment>A refused value of the settings: the folder for the records must be given whole.</extracomment>
        <translation>לא נתיב מלא לתיקייה</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <extracomment>A settings file that is there but cannot be read.</extracomment>
        <translation>אי אפשר לקרוא את הקובץ</translation>
    </message>
    <message>
        <source>not a setting of this program</source>
        <extracomment>A refused line of the settings: a key the program does not know.</extracomment>
        <translation>אין הגדרה כזאת בתוכנה</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translatorcomment>The access key in brackets after the word, as the drill window&apos;s buttons.</translatorcomment>
        <translation>מידע (&amp;A)</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>תכנות: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>גרסה %1</translation>
    </message>
</context>
</TS>
