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
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;עצור</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;בדוק</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;התחל</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>אחוז הצלחה:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>נשארו:</translation>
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
        <translation>תרגילים</translation>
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
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>תשובה</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>ועוד</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>פחות</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>כפול</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>חלקי</translation>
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
        <translation>נכון. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>לא נכון. %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>כמה זמן תרצו בשביל 100 תרגילים?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>בחרו בבקשה אילו תרגילים תרצו לפתור!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>כל הכבוד! פתרתם את כל 100 התרגילים</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>הזמן נגמר!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;חזרה</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>מצאתם טעות? כתבו לי: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>תודה שהורדתם את התוכנה</translation>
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
        <translation>&amp;מידע</translation>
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
