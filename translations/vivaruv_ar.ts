<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>الاسم[:الخيارات]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>يستخدم ملحق المنصة ذا الاسم المعطى: xcb أو wayland أو offscreen أو ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>يبحث عن ملحقات المنصة في المسار المعطى.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>يستخدم سمة المنصة ذات الاسم المعطى.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>يحمّل أيضًا ملحق الإدخال ذا الاسم المعطى.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>يعطي النافذة الأولى هذا الحجم والموضع: WIDTHxHEIGHT+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>الأيقونة</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>يضبط الأيقونة الافتراضية للنوافذ.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>يضبط عنوان النافذة الأولى.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>يرتّب النوافذ من اليمين إلى اليسار.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>يستعيد البرنامج من جلسة سابقة.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>يستخدم شاشة X هذه بدلًا من $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>يضبط اسم المورد للنوافذ في X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>يستخدم هذا النوع من العرض (visual) في X.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>لا يستحوذ أبدًا على الفأرة ولا على لوحة المفاتيح في X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>يستحوذ على الفأرة ولوحة المفاتيح في X حتى تحت مصحّح الأخطاء.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>يرسم عناصر الواجهة بهذا النمط: Fusion أو Windows أو ...</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of the option --export: the file to write.</extracomment>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>يطبّق ورقة الأنماط الموجودة في الملف المعطى.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>يطبع في النهاية عدد عناصر الواجهة التي بقيت وأكبر عدد وُجد منها.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>يحمّل مكتبة الاختبار في Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translatorcomment>Arabic-Indic digits (١٠٠), as the windows show their numbers.</translatorcomment>
        <translation>Vivaruv برنامج للتدرّب على الحساب: حُلّ حتى ١٠٠ مسألة في وقت محدد.
يقبل البرنامج أيضًا خيارات Qt القياسية مثل -platform و -style، ويعرضها --help-all.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>وسيط غير متوقع «%1»: البرنامج لا يفتح أي ملفات.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>جرّب «%1 --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>Vivaruv %1</source>
        <translation>Vivaruv %1</translation>
    </message>
    <message>
        <source>Opens the settings for teachers and parents.</source>
        <extracomment>The help of the command line&apos;s option that opens the settings window.</extracomment>
        <translation>يفتح إعدادات المعلمين وأولياء الأمور.</translation>
    </message>
    <message>
        <source>vivaruv: %1: %2; it is left out.</source>
        <extracomment>A refused value of the settings file, on standard error: the file with the key and value, and why. The program goes on as if the line were not there.</extracomment>
        <translation>vivaruv: %1: %2؛ تم تجاهله.</translation>
    </message>
    <message>
        <source>Writes every learner&apos;s kept answers into the CSV file.</source>
        <extracomment>The help of the command line&apos;s option that writes every kept answer into a CSV file.</extracomment>
        <translation>يكتب إجابات جميع المتعلّمين المسجّلة في ملف CSV المعطى.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>تعذّرت الكتابة في %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n answers written to %1 from %2.</source>
        <extracomment>After --export: how many answers went into the file (%1), from the folder (%2).</extracomment>
        <translation>
            <numerusform>لم تُكتب أي إجابة في %1 من %2.</numerusform>
            <numerusform>كُتبت إجابة واحدة في %1 من %2.</numerusform>
            <numerusform>كُتبت إجابتان في %1 من %2.</numerusform>
            <numerusform>كُتبت %n إجابات في %1 من %2.</numerusform>
            <numerusform>كُتبت %n إجابة في %1 من %2.</numerusform>
            <numerusform>كُتبت %n إجابة في %1 من %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrillSpeech</name>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>زائد</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>ناقص</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>مقسومًا على</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translatorcomment>The numbers in the order the problem is read, the first number first, as a teacher reads &quot;٧ ضرب ٨&quot;.</translatorcomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translatorcomment>In words, with two vowel marks: eSpeak NG reads the bare واحدة as &quot;wāḥdt&quot;.</translatorcomment>
        <translation>دقيقة واحِدَة</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;2 minutes 54 seconds&quot;.</extracomment>
        <translatorcomment>Zero, one, two (the dual, without a number), 3–10, 11–99, 100 and up. A few vowel marks where eSpeak NG misreads the bare word (دقائق as “dqāʔq”, دقيقتان as “dqīqtān”). The counts the program says, 3 to 8, are in SPOKEN_MINUTES in words.</translatorcomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحِدَة</numerusform>
            <numerusform>دَقيقَتان</numerusform>
            <numerusform>%n دَقائِق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>Seconds of a time said in words, as in &quot;2 minutes 1 second&quot;.</extracomment>
        <translatorcomment>In words, vowelled: after the و of “%1 وَ%2” eSpeak NG reads the bare ثانية as ثانيّة (“secondary”).</translatorcomment>
        <translation>ثانِيَة واحِدَة</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Seconds of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translatorcomment>Zero, one, two (the dual), 3–10, 11–99, 100 and up. ثوانٍ with its vowels: eSpeak NG reads the bare ثوان as “thūān”; ثانِيَتانِ vowelled, as “1 second”. The counts the program says, 3 to 59, are in SPOKEN_SECONDS in words.</translatorcomment>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانِيَة واحِدَة</numerusform>
            <numerusform>ثانِيَتانِ</numerusform>
            <numerusform>%n ثَوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time in words: the minutes, then the seconds (&quot;1 minute 54 seconds&quot;).</extracomment>
        <translatorcomment>Arabic joins the seconds with و, vowelled: with the bare و eSpeak NG pauses before “و30” and misreads “وثانية”.</translatorcomment>
        <translation>%1 وَ%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time left in the run, as a screen reader says it (&quot;1 minute 54 seconds left&quot;).</extracomment>
        <translation>الوقت الباقي: %1</translation>
    </message>
    <message>
        <source>Correct: %1. Wrong: %2. Percent correct: %3.</source>
        <extracomment>The score as a screen reader says it, with the words of the window&apos;s captions.</extracomment>
        <translatorcomment>The window&apos;s captions; &quot;في المئة&quot; is said, since the &quot;%&quot; beside the number is not read and &quot;نسبة الصواب: 71&quot; alone sounds like a count. The vowel marks make eSpeak NG say nisbatu (not nisba) and al-miʔat (not al-miʔt).</translatorcomment>
        <translation>صحيح: %1. خطأ: %2. نِسبَةُ الصواب: %3 في المِئَة.</translation>
    </message>
    <message>
        <source>Type an answer first. %1</source>
        <extracomment>What a screen reader says after Check with an empty answer: a hint, then the problem again.</extracomment>
        <translation>اُكتُبِ الإجابة أولًا. %1</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>صحيح. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>خطأ. %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>What a screen reader says when the learner stops a run, before the score.</extracomment>
        <translatorcomment>“You stopped the practice”, as the button توقّف does. Vowelled: eSpeak NG reads the bare أوقفت wrongly.</translatorcomment>
        <translation>أَوقَفتَ التدريب.</translation>
    </message>
    <message>
        <source>All 100 problems done.</source>
        <extracomment>What a screen reader says after the hundredth answer, before the score.</extracomment>
        <translatorcomment>Vowelled in full: eSpeak NG garbles the bare words (&quot;ʔnhīt almsāʔl almʔt&quot;).</translatorcomment>
        <translation>أَنْهَيْتَ المَسائِلَ المِئَةَ كُلَّها.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <extracomment>What a screen reader says when the time of a run is up, before the score.</extracomment>
        <translation>انتهى الوقت.</translation>
    </message>
    <message>
        <source>Correct.</source>
        <extracomment>The result of the last answer of a run, as a screen reader says it.</extracomment>
        <translation>صحيح.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>خطأ.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends a sentence that a screen reader says, with the language&apos;s full stop: &quot;%1.&quot; in most languages, &quot;%1。&quot; in Chinese and Japanese, &quot;%1।&quot; in Hindi.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A problem with its right answer, as a screen reader says it after a wrong answer: &quot;7 times 8 is 56&quot;. %1 is the problem, %2 its answer.</extracomment>
        <translatorcomment>The damma on ي: eSpeak NG reads the bare يساوي as “ysāwī”.</translatorcomment>
        <translation>%1 يُساوي %2</translation>
    </message>
    <message>
        <source>Wrong. %1. %2</source>
        <extracomment>What a screen reader says after a wrong answer where the right one is shown: the result, the problem answered with its right answer (&quot;7 times 8 is 56&quot;), then the next problem.</extracomment>
        <translation>خطأ. %1. %2</translation>
    </message>
    <message>
        <source>The problem is done.</source>
        <extracomment>What a screen reader says after the answer of a run of one problem without a clock, before the score.</extracomment>
        <translatorcomment>Vowelled, as “أَنْهَيْتَ المَسائِلَ المِئَةَ كُلَّها.”: eSpeak NG garbles the bare words.</translatorcomment>
        <translation>أَنْهَيْتَ المَسْأَلَة.</translation>
    </message>
    <message numerus="yes">
        <source>All %n problems done.</source>
        <extracomment>What a screen reader says after the last answer of a run of a number of problems without a clock, before the score.</extracomment>
        <translatorcomment>Zero, one, two (the dual, without a number), 3–10, 11–99, 100 and up. “وعَدَدُها %n”: the number stands alone, not before مسائل or مسألة, so eSpeak NG&apos;s masculine reading of it is not a fault of agreement.</translatorcomment>
        <translation>
            <numerusform>أَنْهَيْتَ المَسائِلَ كُلَّها.</numerusform>
            <numerusform>أَنْهَيْتَ المَسْأَلَة.</numerusform>
            <numerusform>أَنْهَيْتَ المَسْأَلَتَيْن.</numerusform>
            <numerusform>أَنْهَيْتَ المَسائِلَ كُلَّها، وعَدَدُها %n.</numerusform>
            <numerusform>أَنْهَيْتَ المَسائِلَ كُلَّها، وعَدَدُها %n.</numerusform>
            <numerusform>أَنْهَيْتَ المَسائِلَ كُلَّها، وعَدَدُها %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong. %1.</source>
        <extracomment>The result of the last answer of a run where the right answer is shown: &quot;Wrong. 7 times 8 is 56.&quot;, before the end of the run.</extracomment>
        <translation>خطأ. %1.</translation>
    </message>
    <message>
        <source>SPOKEN_MINUTES</source>
        <extracomment>Counts of minutes that eSpeak NG, the speech engine, says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;3=ثلاث دقائق|4=أربع دقائق&quot; where the engine gives the number the wrong gender. Write &quot;-&quot; where it says every count right.</extracomment>
        <translatorcomment>eSpeak NG reads every number before دقائق in the masculine (“3 دقائق” as thalāthatu): the counts in words, feminine, vowelled where it needs them; 1 and 2 are words already (“1 minute”, the dual).</translatorcomment>
        <translation>3=ثَلاثُ دَقائِق|4=أَرْبَعُ دَقائِق|5=خَمْسُ دَقائِق|6=سِتّ دَقائِق|7=سَبْعُ دَقائِق|8=ثَمانِي دَقائِق</translation>
    </message>
    <message>
        <source>SPOKEN_SECONDS</source>
        <extracomment>Counts of seconds that eSpeak NG says wrongly in your language, written as they must be heard: &quot;count=words&quot; pairs separated by &quot;|&quot;, such as &quot;2=两秒&quot; where the engine says 二秒. Write &quot;-&quot; where it says every count right.</extracomment>
        <translatorcomment>As SPOKEN_MINUTES: 3–10 with ثَوانٍ, 11–19 and the units of 21–59 in the feminine (إحدى عشرة، أربع وخمسون); 1, 2 and the tens 20–50 eSpeak NG says right from the number. ثانية without vowel marks: with them eSpeak NG stresses it wrongly (“thānīat”).</translatorcomment>
        <translation>3=ثَلاثُ ثَوانٍ|4=أَرْبَعُ ثَوانٍ|5=خَمْسُ ثَوانٍ|6=سِتّ ثَوانٍ|7=سَبْعُ ثَوانٍ|8=ثَمانِي ثَوانٍ|9=تِسْعُ ثَوانٍ|10=عَشْرُ ثَوانٍ|11=إِحْدى عَشْرَةَ ثانية|12=اِثْنَتا عَشْرَةَ ثانية|13=ثَلاثَ عَشْرَةَ ثانية|14=أَرْبَعَ عَشْرَةَ ثانية|15=خَمْسَ عَشْرَةَ ثانية|16=سِتَّ عَشْرَةَ ثانية|17=سَبْعَ عَشْرَةَ ثانية|18=ثَمانِيَ عَشْرَةَ ثانية|19=تِسْعَ عَشْرَةَ ثانية|21=إِحْدى وَعِشْرونَ ثانية|22=اِثْنَتانِ وَعِشْرونَ ثانية|23=ثَلاثٌ وَعِشْرونَ ثانية|24=أَرْبَعٌ وَعِشْرونَ ثانية|25=خَمْسٌ وَعِشْرونَ ثانية|26=سِتٌّ وَعِشْرونَ ثانية|27=سَبْعٌ وَعِشْرونَ ثانية|28=ثَمانٍ وَعِشْرونَ ثانية|29=تِسْعٌ وَعِشْرونَ ثانية|31=إِحْدى وَثَلاثونَ ثانية|32=اِثْنَتانِ وَثَلاثونَ ثانية|33=ثَلاثٌ وَثَلاثونَ ثانية|34=أَرْبَعٌ وَثَلاثونَ ثانية|35=خَمْسٌ وَثَلاثونَ ثانية|36=سِتٌّ وَثَلاثونَ ثانية|37=سَبْعٌ وَثَلاثونَ ثانية|38=ثَمانٍ وَثَلاثونَ ثانية|39=تِسْعٌ وَثَلاثونَ ثانية|41=إِحْدى وَأَرْبَعونَ ثانية|42=اِثْنَتانِ وَأَرْبَعونَ ثانية|43=ثَلاثٌ وَأَرْبَعونَ ثانية|44=أَرْبَعٌ وَأَرْبَعونَ ثانية|45=خَمْسٌ وَأَرْبَعونَ ثانية|46=سِتٌّ وَأَرْبَعونَ ثانية|47=سَبْعٌ وَأَرْبَعونَ ثانية|48=ثَمانٍ وَأَرْبَعونَ ثانية|49=تِسْعٌ وَأَرْبَعونَ ثانية|51=إِحْدى وَخَمْسونَ ثانية|52=اِثْنَتانِ وَخَمْسونَ ثانية|53=ثَلاثٌ وَخَمْسونَ ثانية|54=أَرْبَعٌ وَخَمْسونَ ثانية|55=خَمْسٌ وَخَمْسونَ ثانية|56=سِتٌّ وَخَمْسونَ ثانية|57=سَبْعٌ وَخَمْسونَ ثانية|58=ثَمانٍ وَخَمْسونَ ثانية|59=تِسْعٌ وَخَمْسونَ ثانية</translation>
    </message>
    <message>
        <source>SPOKEN_NAMES</source>
        <extracomment>Words of the windows that eSpeak NG, the speech engine, cannot read in your language, with the word a screen reader is to say instead: &quot;shown=said&quot; pairs separated by &quot;|&quot;, such as &quot;開始=かいし|停止=ちゅうし&quot; in Japanese, whose kanji eSpeak NG does not read. Write &quot;-&quot; where the engine reads every word of the windows.</extracomment>
        <translatorcomment>The buttons, captions and list items eSpeak NG misreads bare (ابدأ as “abdʔ”, توقّف as “tūqf”, ثلاث دقائق as “tlāth dqāʔq”, لتنزيلك as “ltnzīlk”), vowelled; the others it reads right.</translatorcomment>
        <translation>ابدأ=اِبْدَأْ|توقّف=تَوَقَّفْ|تحقّق=تَحَقَّقْ|المسائل الباقية:=المَسائِلُ الباقِيَةُ:|الجمع=الجَمْع|الطرح=الطَرْح|القسمة=القِسْمَة|دقيقتان=دَقيقَتان|ثلاث دقائق=ثَلاثُ دَقائِق|أربع دقائق=أَرْبَعُ دَقائِق|خمس دقائق=خَمْسُ دَقائِق|ست دقائق=سِتّ دَقائِق|سبع دقائق=سَبْعُ دَقائِق|ثماني دقائق=ثَمانِي دَقائِق|وجدت مشكلة في البرنامج؟ راسلني: derazara@example.org=وَجَدْتَ مُشْكِلَةً في البرنامج؟ راسِلْني: derazara@example.org|شكرًا لتنزيلك هذا البرنامج.=شُكْرًا لِتَنْزيلِكَ هذا البرنامج.</translation>
    </message>
    <message>
        <source>SPOKEN_NUMBERS</source>
        <extracomment>Where eSpeak NG, the speech engine, says no digits or says numbers wrongly in your language: the whole numbers from 0 to 144 in words, as a child hears them in arithmetic, in &quot;number=words&quot; pairs separated by &quot;|&quot; (&quot;0=zero|1=one|2=two|...&quot;). Write &quot;-&quot; where the engine says numbers right.</extracomment>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>FactGridModel</name>
    <message>
        <source>known by heart</source>
        <extracomment>A fact whose last answers were right and quick.</extracomment>
        <translatorcomment>محفوظة: what a teacher says of a times-table fact a child answers at once (حفظ جدول الضرب). Kept answers are المسجّلة, never المحفوظة, so the two do not meet.</translatorcomment>
        <translation>محفوظة</translation>
    </message>
    <message>
        <source>right, not yet quick</source>
        <extracomment>A fact whose last answer was right, but not yet quick every time.</extracomment>
        <translation>صحيحة، لكن ليست سريعة بعد</translation>
    </message>
    <message>
        <source>missed last time</source>
        <extracomment>A fact whose last answer was wrong.</extracomment>
        <translation>الإجابة الأخيرة خطأ</translation>
    </message>
    <message>
        <source>not practised yet</source>
        <extracomment>A fact never answered yet.</extracomment>
        <translation>لم تُحلّ بعد</translation>
    </message>
    <message>
        <source>%1: known by heart by %2, missed last time by %3, of %4 who practised it</source>
        <extracomment>A fact of the class&apos;s grid, as a tool tip and a screen reader say it: &quot;7 × 8: known by heart by 5, missed last time by 2, of 8 learners who practised it&quot;.</extracomment>
        <translation>%1: محفوظة عند %2، والإجابة الأخيرة خطأ عند %3، من أصل %4 تدرّبوا عليها</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no mark: %1</source>
        <extracomment>The last part of the grid&apos;s legend: a fact with no mark.</extracomment>
        <translation>بلا علامة: %1</translation>
    </message>
    <message>
        <source>right once</source>
        <extracomment>How many times a learner answered a fact right, in its tool tip: &quot;right 5 times&quot;.</extracomment>
        <translation>إجابة صحيحة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>right %n times</source>
        <translation>
            <numerusform>لا إجابات صحيحة</numerusform>
            <numerusform>إجابة صحيحة واحدة</numerusform>
            <numerusform>إجابتان صحيحتان</numerusform>
            <numerusform>%n إجابات صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
        </translation>
    </message>
    <message>
        <source>wrong once</source>
        <extracomment>How many times a learner answered a fact wrong, in its tool tip: &quot;wrong twice&quot;.</extracomment>
        <translation>إجابة خاطئة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>wrong %n times</source>
        <translation>
            <numerusform>لا إجابات خاطئة</numerusform>
            <numerusform>إجابة خاطئة واحدة</numerusform>
            <numerusform>إجابتان خاطئتان</numerusform>
            <numerusform>%n إجابات خاطئة</numerusform>
            <numerusform>%n إجابة خاطئة</numerusform>
            <numerusform>%n إجابة خاطئة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; %3, %4; last answer in %5 seconds</source>
        <extracomment>A fact of a learner&apos;s grid, as a tool tip and a screen reader say it: the fact and how well it is known, how often right and wrong, and the time of the last answer: &quot;7 × 8: known by heart; right 5 times, wrong once; last answer in 2.1 seconds&quot;.</extracomment>
        <translation>%1: %2؛ %3، %4؛ آخر إجابة في %5 ثانية</translation>
    </message>
    <message>
        <source>the number: learners who know it by heart</source>
        <extracomment>The last part of the class&apos;s grid&apos;s legend: what the number after each mark counts.</extracomment>
        <translation>الرقم: عدد المتعلّمين الذين يحفظونها</translation>
    </message>
</context>
<context>
    <name>FactGridView</name>
    <message>
        <source>Facts</source>
        <extracomment>What a screen reader says of the grid of facts: how its cells are marked.</extracomment>
        <translation>المسائل</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translatorcomment>The teacher&apos;s word. The access key in brackets after the word, on the English key: an underline under an Arabic letter deforms it.</translatorcomment>
        <translation>توقّف (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translatorcomment>The teacher&apos;s word. The access key in brackets, as Stop.</translatorcomment>
        <translation>تحقّق (&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translatorcomment>The access key in brackets, as Stop.</translatorcomment>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translatorcomment>The access key in brackets, as Stop, with no blank: with one the button needs 104 px of its 97 (the program measures the bracket without the blank, so it keeps it).</translatorcomment>
        <translation>ابدأ(&amp;S)</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>نسبة الصواب:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>المسائل الباقية:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>صحيح:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>المدة </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>القسمة</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>دقيقتان</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>ثلاث دقائق</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>أربع دقائق</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>خمس دقائق</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>ست دقائق</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>سبع دقائق</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>ثماني دقائق</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translatorcomment>Arabic-Indic digits, as the window shows its numbers (the ١٠٠ problems left beside it).</translatorcomment>
        <translation>كم من الوقت تريد لحلّ ١٠٠ مسألة؟</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translatorcomment>A polite request: a full stop, no exclamation.</translatorcomment>
        <translation>من فضلك، اختر نوع المسائل الذي تريده.</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translatorcomment>المئة in words, not “الـ100” (newspaper style); with its full stop. مئة, as the speech texts write it.</translatorcomment>
        <translation>أحسنت! لقد أنهيت المسائل المئة كلها.</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>انتهى الوقت!</translation>
    </message>
    <message>
        <source>No time limit</source>
        <extracomment>Where the clock shows in runs against it: a run of a number of problems has none.</extracomment>
        <translatorcomment>Stands where “الوقت” stood; 134 px at 18 pt.</translatorcomment>
        <translation>بلا وقت محدد</translation>
    </message>
    <message>
        <source>Good Job! You finished the problem</source>
        <extracomment>The message after the answer of a run of one problem, without a clock.</extracomment>
        <translation>أحسنت! لقد أنهيت المسألة.</translation>
    </message>
    <message numerus="yes">
        <source>Good Job! You finished all %n Problems</source>
        <extracomment>The message after the last answer of a run of a number of problems without a clock.</extracomment>
        <translatorcomment>Zero, one, two (the dual), 3–10, 11–99, 100 and up. Not “المسائل الـ%n”, which is newspaper style, not a school&apos;s; “وعددها %n” needs no agreement with the count. With its full stop.</translatorcomment>
        <translation>
            <numerusform>أحسنت! لقد أنهيت المسائل كلها.</numerusform>
            <numerusform>أحسنت! لقد أنهيت المسألة.</numerusform>
            <numerusform>أحسنت! لقد أنهيت المسألتين كلتيهما.</numerusform>
            <numerusform>أحسنت! لقد أنهيت المسائل كلها، وعددها %n.</numerusform>
            <numerusform>أحسنت! لقد أنهيت المسائل كلها، وعددها %n.</numerusform>
            <numerusform>أحسنت! لقد أنهيت المسائل كلها، وعددها %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translatorcomment>The access key in brackets after the word, as the drill window&apos;s buttons.</translatorcomment>
        <translation>رجوع (&amp;B)</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translatorcomment>مشكلة في البرنامج, not خطأ: خطأ is the window&apos;s word for a wrong answer.</translatorcomment>
        <translation>وجدت مشكلة في البرنامج؟ راسلني: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translatorcomment>A sentence, with its full stop.</translatorcomment>
        <translation>شكرًا لتنزيلك هذا البرنامج.</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name: its title bar in every language but English, which shows &quot;Form2&quot;, and what a screen reader says of it.</extracomment>
        <translation>معلومات عن Vivaruv</translation>
    </message>
</context>
<context>
    <name>LearnerProgress</name>
    <message>
        <source>Your addition facts:</source>
        <translation>مسائلك في الجمع:</translation>
    </message>
    <message>
        <source>Your subtraction facts:</source>
        <translation>مسائلك في الطرح:</translation>
    </message>
    <message>
        <source>Your multiplication facts:</source>
        <translation>مسائلك في الضرب:</translation>
    </message>
    <message>
        <source>Your division facts:</source>
        <translation>مسائلك في القسمة:</translation>
    </message>
</context>
<context>
    <name>LearnersWindow</name>
    <message>
        <source>Who is practising?</source>
        <extracomment>The question over the list of the class&apos;s names, before the title window.</extracomment>
        <translatorcomment>مَن with its fatha: the bare من reads also as “from”.</translatorcomment>
        <translation>مَن يتدرّب الآن؟</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that goes on with the name picked.</extracomment>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Learner:</source>
        <extracomment>The caption of the list of learners in the settings window&apos;s view of the kept answers.</extracomment>
        <translation>المتعلّم:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <extracomment>The caption of the list of problem types in the view of the kept answers.</extracomment>
        <translation>العملية:</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>What a screen reader says of the table of runs.
----------
A column of the class&apos;s table: how many runs of the problem type.</extracomment>
        <translation>الجولات</translation>
    </message>
    <message>
        <source>Learners</source>
        <extracomment>What a screen reader says of the table of the class&apos;s learners.</extracomment>
        <translation>المتعلّمون</translation>
    </message>
    <message>
        <source>Export…</source>
        <extracomment>The button that writes the answers shown (one learner&apos;s or all) into a CSV file.</extracomment>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Delete this learner&apos;s answers…</source>
        <extracomment>The button that deletes every kept answer of the learner chosen.</extracomment>
        <translation>حذف إجابات هذا المتعلّم…</translation>
    </message>
    <message>
        <source>Some answers could not be read:</source>
        <extracomment>Over the lines and files of kept answers that could not be read, each said below.</extracomment>
        <translation>تعذّرت قراءة بعض الإجابات:</translation>
    </message>
    <message numerus="yes">
        <source>
… and %n more.</source>
        <translation>
            <numerusform>
…</numerusform>
            <numerusform>
… وواحدة غيرها.</numerusform>
            <numerusform>
… واثنتان غيرها.</numerusform>
            <numerusform>
… و%n غيرها.</numerusform>
            <numerusform>
… و%n غيرها.</numerusform>
            <numerusform>
… و%n غيرها.</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole class</source>
        <extracomment>The first item of the list of learners: everyone&apos;s answers together.</extracomment>
        <translation>الصف كله</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the class&apos;s table: the learner.</extracomment>
        <translation>المتعلّم</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class&apos;s table: how many answers of the problem type.</extracomment>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>A column of the class&apos;s table: percent right of all those answers.</extracomment>
        <translation>نسبة الصواب</translation>
    </message>
    <message>
        <source>Right a minute, last run</source>
        <extracomment>A column of the class&apos;s table: right answers a minute in the learner&apos;s last run of the type.</extracomment>
        <translation>الصحيحة في الدقيقة، آخر جولة</translation>
    </message>
    <message>
        <source>Known by heart</source>
        <extracomment>A column of the class&apos;s table: how many facts of the type the learner knows by heart.</extracomment>
        <translation>المحفوظة</translation>
    </message>
    <message>
        <source>Last practised</source>
        <extracomment>A column of the class&apos;s table: when the learner last practised the type.</extracomment>
        <translation>آخر تدريب</translation>
    </message>
    <message>
        <source>answers.csv</source>
        <extracomment>The export&apos;s file name offered: everyone&apos;s answers, or one learner&apos;s.</extracomment>
        <translation>الإجابات.csv</translation>
    </message>
    <message>
        <source>answers of %1.csv</source>
        <translation>إجابات %1.csv</translation>
    </message>
    <message>
        <source>Export the answers</source>
        <extracomment>The title of the window that asks where to write the CSV file.</extracomment>
        <translation>تصدير الإجابات</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>The kind of file the export writes, in the file window&apos;s list of kinds.</extracomment>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>The answers could not be written to %1: %2.</source>
        <extracomment>The export failed: the file, and why.</extracomment>
        <translation>تعذّرت كتابة الإجابات في ⁨%1⁩: %2.</translation>
    </message>
    <message>
        <source>Delete every kept answer of %1? This cannot be undone.</source>
        <extracomment>Asked before a learner&apos;s answers are deleted for good.</extracomment>
        <translation>هل تريد حذف كل إجابات ⁨%1⁩ المسجّلة؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Not all the answers of %1 could be deleted from %2.</source>
        <extracomment>Some of a learner&apos;s files of answers could not be deleted: the learner, and the folder.</extracomment>
        <translation>تعذّر حذف بعض إجابات ⁨%1⁩ من ⁨%2⁩.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The button that deletes a learner&apos;s answers, in the question before it.</extracomment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Keep them</source>
        <extracomment>The button that keeps a learner&apos;s answers, in the question before deleting them.</extracomment>
        <translation>الإبقاء عليها</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>--help: the first line, before the program&apos;s name and options (&quot;Usage: vivaruv [options]&quot;).</extracomment>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>--help: what stands for the options in &quot;Usage: vivaruv [options]&quot;.</extracomment>
        <translation>[الخيارات]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>--help: the heading over the list of options.</extracomment>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <extracomment>--help: the heading over the list of arguments.</extracomment>
        <translatorcomment>وسيط/وسائط, as “وسيط غير متوقع” in the program&apos;s own error line.</translatorcomment>
        <translation>الوسائط:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <extracomment>--help: what -h and --help do.</extracomment>
        <translation>يعرض المساعدة عن خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <extracomment>--help: what --help-all does.</extracomment>
        <translation>يعرض المساعدة مع خيارات Qt الخاصة.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <extracomment>--help: what -v and --version do.</extracomment>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option the program does not know.</extracomment>
        <translatorcomment>«» around the name, as the program&apos;s own “وسيط غير متوقع «%1»”.</translatorcomment>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <extracomment>A mistake on the command line: options the program does not know, listed.</extracomment>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: an option whose value is missing.</extracomment>
        <translation>قيمة مفقودة بعد «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line: a value given to an option that takes none.</extracomment>
        <translation>قيمة غير متوقعة بعد «%1».</translation>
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
        <translatorcomment>The access key in brackets after the word, on the English key, as the windows&apos; buttons. The words of Arabic software: nouns, as إعادة.</translatorcomment>
        <translation>تراجع (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translatorcomment>As Undo.</translatorcomment>
        <translation>إعادة (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translatorcomment>As Undo.</translatorcomment>
        <translation>قصّ (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translatorcomment>As Undo.</translatorcomment>
        <translation>نسخ (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translatorcomment>As Undo.</translatorcomment>
        <translation>لصق (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>The answer box&apos;s menu.</extracomment>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes a message.</extracomment>
        <translatorcomment>The same word as the title window&apos;s OK.</translatorcomment>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Your answers cannot be kept in %1: %2. Please tell your teacher. You can go on practising.</source>
        <extracomment>Shown once, in the drill window, when the answers cannot be written: the folder, and why. The learner goes on practising.</extracomment>
        <translatorcomment>The folder between first-strong-isolate marks (U+2068 … U+2069), as the file and learner names in the other texts of answers: without them the Arabic text shows /tmp/class as tmp/class/.</translatorcomment>
        <translation>لا يمكن تسجيل إجاباتك في ⁨%1⁩: %2. من فضلك، أخبر معلّمك. يمكنك أن تكمل التدريب.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 cannot be read: %2.</source>
        <extracomment>A file of answers that cannot be read: its name, and why.</extracomment>
        <translation>تعذّرت قراءة ⁨%1⁩: %2.</translation>
    </message>
    <message>
        <source>%1 is from a newer version of Vivaruv and is left out.</source>
        <extracomment>A file of answers written by a later version of the program, which this one cannot read.</extracomment>
        <translation>الملف ⁨%1⁩ من إصدار أحدث من Vivaruv، وتم تجاهله.</translation>
    </message>
    <message>
        <source>%1 is not a file of answers and is left out.</source>
        <extracomment>A file among the answers that is not one of the program&apos;s.</extracomment>
        <translation>الملف ⁨%1⁩ ليس ملف إجابات، وتم تجاهله.</translation>
    </message>
    <message>
        <source>%1, line %2, is damaged and is left out.</source>
        <extracomment>A line of a file of answers that is damaged or cut short: the file and the line&apos;s number.</extracomment>
        <translation>السطر %2 من الملف ⁨%1⁩ تالف، وتم تجاهله.</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <extracomment>Why answers cannot be kept: the folder for them cannot be made.</extracomment>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>the folder is not there</source>
        <extracomment>Why answers cannot be kept: the folder for them is not there.</extracomment>
        <translation>المجلد غير موجود</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Practise these again:</source>
        <extracomment>The review window&apos;s caption over the list of the problems answered wrong in the run, each with its right answer.</extracomment>
        <translation>تدرّب على هذه المسائل مرة أخرى:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>The review window&apos;s button that checks an answer of the practice.</extracomment>
        <translatorcomment>The teacher&apos;s word, as the drill window&apos;s Check.</translatorcomment>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>Practise them</source>
        <extracomment>The review window&apos;s button that starts a practice of the missed problems, without a clock.</extracomment>
        <translation>تدرّب عليها</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The review window&apos;s button that closes it.</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>The review&apos;s practice after a right answer.</extracomment>
        <translation>صحيح!</translation>
    </message>
    <message>
        <source>Not quite: %1</source>
        <extracomment>The review&apos;s practice after a wrong answer: the problem with its right answer, &quot;7 × 8 = 56&quot;.</extracomment>
        <translation>ليس تمامًا. الصواب: %1</translation>
    </message>
    <message>
        <source>Not quite: %1.</source>
        <comment>spoken</comment>
        <extracomment>What a screen reader says after a wrong answer in the review&apos;s practice: &quot;Not quite: 7 times 8 is 56.&quot;</extracomment>
        <translatorcomment>Vowelled where eSpeak NG needs it: the bare تماما is read “tmāmā”.</translatorcomment>
        <translation>لَيْسَ تَمامًا. الصواب: %1.</translation>
    </message>
    <message>
        <source>Still to get right: %1</source>
        <extracomment>How many problems of the practice are still to be answered right.</extracomment>
        <translation>المسائل الباقية: %1</translation>
    </message>
    <message>
        <source>Well done! You got every one right.</source>
        <extracomment>The end of the review&apos;s practice: every missed problem has been answered right.</extracomment>
        <translatorcomment>Shown and also spoken after the last answer: vowelled, since eSpeak NG reads the bare أحسنت and أجبت as “ʔḥsnt”, “ʔdʒbt”.</translatorcomment>
        <translation>أَحْسَنْتَ! أَجَبْتَ عَنِ المَسائِلِ كُلِّها إِجابَةً صَحيحَة.</translation>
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
        <translation>الجولات على مرّ الوقت</translation>
    </message>
    <message>
        <source>No runs yet.</source>
        <extracomment>The chart&apos;s description when there is nothing to show.</extracomment>
        <translation>لا توجد جولات بعد.</translation>
    </message>
    <message>
        <source>Right answers a minute</source>
        <extracomment>The upper band of the chart of runs.</extracomment>
        <translation>الإجابات الصحيحة في الدقيقة</translation>
    </message>
    <message>
        <source>Percent right</source>
        <extracomment>The lower band of the chart of runs.</extracomment>
        <translation>نسبة الصواب</translation>
    </message>
    <message>
        <source>One run, on %1.</source>
        <extracomment>The chart&apos;s description for a screen reader, its first sentence: how many runs, from when to when (the dates, %1 and %2).</extracomment>
        <translation>جولة واحدة، بتاريخ %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs from %1 to %2.</source>
        <translation>
            <numerusform>%n جولة من %1 إلى %2.</numerusform>
            <numerusform>جولة واحدة من %1 إلى %2.</numerusform>
            <numerusform>جولتان من %1 إلى %2.</numerusform>
            <numerusform>%n جولات من %1 إلى %2.</numerusform>
            <numerusform>%n جولة من %1 إلى %2.</numerusform>
            <numerusform>%n جولة من %1 إلى %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Right answers a minute from %1 to %2; in the last run %3, with %4 percent right.</source>
        <extracomment>The chart&apos;s description, its second sentence: the fewest and most right answers a minute of the runs, and the last run&apos;s right answers a minute and percent right.</extracomment>
        <translation>الإجابات الصحيحة في الدقيقة من %1 إلى %2؛ وفي آخر جولة %3، بنسبة صواب %4 بالمئة.</translation>
    </message>
</context>
<context>
    <name>RunsModel</name>
    <message>
        <source>%1 min</source>
        <extracomment>A run&apos;s time limit in the table of runs: minutes against the clock (&quot;2 min&quot;), or a number of problems without one (&quot;20 problems&quot;).</extracomment>
        <translatorcomment>د, the unit sign of the minute in Arab school books (as ث for the second).</translatorcomment>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Learner</source>
        <extracomment>A column of the table of runs: whose run it was.</extracomment>
        <translation>المتعلّم</translation>
    </message>
    <message>
        <source>Started</source>
        <extracomment>A column of the table of runs: when it started.</extracomment>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>A column of the table of runs: its problem type.</extracomment>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Time or problems</source>
        <extracomment>A column of the table of runs: its time limit or number of problems.</extracomment>
        <translation>الوقت أو عدد المسائل</translation>
    </message>
    <message>
        <source>Answered</source>
        <extracomment>A column of the table of runs: how many answers were given.</extracomment>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A column of the table of runs: how many were right.</extracomment>
        <translation>الصحيحة</translation>
    </message>
    <message>
        <source>Right a minute</source>
        <extracomment>A column of the table of runs: right answers a minute.</extracomment>
        <translation>الصحيحة في الدقيقة</translation>
    </message>
    <message>
        <source>Percent</source>
        <extracomment>A column of the table of runs: percent right.</extracomment>
        <translation>نسبة الصواب</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n مسألة</numerusform>
            <numerusform>مسألة واحدة</numerusform>
            <numerusform>مسألتان</numerusform>
            <numerusform>%n مسائل</numerusform>
            <numerusform>%n مسألة</numerusform>
            <numerusform>%n مسألة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Addition</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>First numbers</source>
        <extracomment>The first of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>العدد الأول</translation>
    </message>
    <message>
        <source>Second numbers</source>
        <extracomment>The second of the two numbers an addition or a multiplication fact is made of.</extracomment>
        <translation>العدد الثاني</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The answers of the subtraction facts: 1-10 and &quot;3&quot; taken away give 4 − 3 … 13 − 3.
----------
The answers of the division facts: 1-10 divided by &quot;7&quot; give 7 ÷ 7 … 70 ÷ 7.</extracomment>
        <translatorcomment>The school&apos;s word for the result of a subtraction or a division fact.</translatorcomment>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>Numbers taken away</source>
        <extracomment>The number taken away in each subtraction fact.</extracomment>
        <translatorcomment>The school&apos;s word (المطروح منه − المطروح = الفرق).</translatorcomment>
        <translation>المطروح</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>القسمة</translation>
    </message>
    <message>
        <source>Divisors</source>
        <extracomment>The number divided by in each division fact.</extracomment>
        <translatorcomment>The school&apos;s word (المقسوم ÷ المقسوم عليه = خارج القسمة).</translatorcomment>
        <translation>المقسوم عليه</translation>
    </message>
    <message>
        <source>Vivaruv: settings for teachers and parents</source>
        <extracomment>The settings window&apos;s title.</extracomment>
        <translation>Vivaruv: إعدادات للمعلمين وأولياء الأمور</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>The tab of the settings for practice: the facts and the runs.</extracomment>
        <translation>التدريب</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <extracomment>The group of the settings that choose the facts a learner practises.</extracomment>
        <translation>مسائل التدريب</translation>
    </message>
    <message>
        <source>Choose the numbers of the facts for a problem type. A type not chosen keeps its problems of the numbers 1 to 10. Write numbers from 0 to 12 and ranges, such as 7, or 2,5,10, or 1-10.</source>
        <extracomment>How the facts are chosen, above the four problem types.</extracomment>
        <translatorcomment>A left-to-right mark (U+200E) before 1-10: without it the Arabic text around it shows the range as 10-1, while the fields show it as it is typed, 1-10.</translatorcomment>
        <translation>حدّد نوع العملية واكتب الأعداد التي تتكوّن منها مسائله. النوع الذي لا تحدّده تبقى مسائله بالأعداد من 1 إلى 10. اكتب أعدادًا من 0 إلى 12 ونطاقات، مثل 7، أو 2,5,10، أو ‎1-10.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for a field of the facts: the problem type and the field&apos;s caption, &quot;Multiplication: First numbers&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show addition and multiplication facts both ways round (3 × 7 and 7 × 3)</source>
        <extracomment>Whether addition and multiplication facts come either way round.</extracomment>
        <translation>عرض مسائل الجمع والضرب بالترتيبين (٣ × ٧ و٧ × ٣)</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>The group of the settings for a run of problems.</extracomment>
        <translation>الجولات</translation>
    </message>
    <message>
        <source>Up to 100 problems against the clock, in the time the learner chooses</source>
        <extracomment>A run against the clock: the learner chooses two to eight minutes for up to 100 problems.</extracomment>
        <translation>حتى ١٠٠ مسألة في وقت محدد يختاره المتعلّم</translation>
    </message>
    <message>
        <source>A number of problems without a clock:</source>
        <extracomment>A run of a number of problems without a clock; the number follows.</extracomment>
        <translation>عدد محدد من المسائل دون توقيت:</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>عدد المسائل</translation>
    </message>
    <message>
        <source>Show the right answer after a wrong one</source>
        <extracomment>Whether a wrong answer is followed by the whole fact with its right answer.</extracomment>
        <translation>عرض الإجابة الصحيحة بعد الإجابة الخاطئة</translation>
    </message>
    <message>
        <source>Offer the missed problems for practice when a run ends</source>
        <extracomment>Whether the end of a run with wrong answers offers to practise those problems again.</extracomment>
        <translation>اقتراح التدرّب من جديد على المسائل التي أخطأ فيها المتعلّم عند انتهاء الجولة</translation>
    </message>
    <message>
        <source>no numbers are written</source>
        <extracomment>A refused value in the settings window: a field of the facts is empty.</extracomment>
        <translation>لم تُكتب أي أعداد</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <extracomment>What is wrong in the settings window: the problem type, the field&apos;s caption and why, &quot;Multiplication, Second numbers: 13 is not a number from 0 to 12.&quot;</extracomment>
        <translatorcomment>“الضرب، خانة «العدد الثاني»: 13 ليس عددًا من 0 إلى 12.”</translatorcomment>
        <translation>%1، خانة «%2»: %3.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <extracomment>The settings file could not be written; %1 is its name.</extracomment>
        <translation>تعذّر حفظ الإعدادات في الملف %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The settings window&apos;s button that writes the settings and closes the window.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The settings window&apos;s button that closes it without writing anything.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>The tab of the settings for keeping each learner&apos;s answers.</extracomment>
        <translation>السجلّ</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The tab that shows the kept answers: the grid of facts, the chart of runs, the class.</extracomment>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Keep each learner&apos;s answers, to see their progress</source>
        <extracomment>Whether each learner&apos;s answers are kept, to show their progress.</extracomment>
        <translation>تسجيل إجابات كل متعلّم لمتابعة تقدّمه</translation>
    </message>
    <message>
        <source>Folder:</source>
        <extracomment>The caption of the folder the answers are kept in.</extracomment>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>the user&apos;s own data folder</source>
        <extracomment>What an empty folder means.</extracomment>
        <translation>مجلد بيانات المستخدم نفسه</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button that opens a window to choose the folder.</extracomment>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Empty: each user&apos;s own data folder, private to the user. A class&apos;s folder on a file server keeps every pupil&apos;s answers together; the README tells how to set it up so that pupils cannot read each other&apos;s.</source>
        <extracomment>How a class&apos;s folder works, under the folder.</extracomment>
        <translation>إن تُرك فارغًا: مجلد بيانات كل مستخدم، ولا يطّلع عليه غيره. أمّا مجلد الصف على خادم ملفات فيجمع إجابات جميع التلاميذ؛ ويشرح ملف README كيف يُعَدّ بحيث لا يقرأ التلاميذ إجابات بعضهم.</translation>
    </message>
    <message>
        <source>Learners, one name a line (empty: the user logged in):</source>
        <extracomment>The caption of the names of a class&apos;s learners, one a line.</extracomment>
        <translation>أسماء المتعلّمين، اسم في كل سطر (إن تُرك فارغًا: المستخدم الحالي):</translation>
    </message>
    <message>
        <source>An answer this quick counts as known by heart:</source>
        <extracomment>The caption of the seconds within which a right answer counts as known by heart; the number follows.</extracomment>
        <translation>تُعدّ المسألة محفوظة إذا أُجيب عنها إجابة صحيحة خلال:</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translatorcomment>By the number, now that the suffix is a numerus message (it was ث, the unit sign, when one suffix served every number): ثانية after 1 (the message “ second”), ثانيتان after 2, ثوانٍ after 3–10, ثانية after 11–20.</translatorcomment>
        <translation>
            <numerusform> ثانية</numerusform>
            <numerusform> ثانية</numerusform>
            <numerusform> ثانيتان</numerusform>
            <numerusform> ثوانٍ</numerusform>
            <numerusform> ثانية</numerusform>
            <numerusform> ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Facts not yet known come more often, and a missed fact soon again</source>
        <extracomment>Whether facts not yet known by heart come more often in a run, and a missed fact soon again.</extracomment>
        <translation>تكرار المسائل غير المحفوظة أكثر، وإعادة المسألة الخاطئة بعد قليل</translation>
    </message>
    <message>
        <source>The folder for the answers</source>
        <extracomment>The title of the window that chooses the folder for the answers.</extracomment>
        <translation>مجلد الإجابات</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A refused folder for the answers: it must be given whole, from the root or a drive.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source> second</source>
        <extracomment>The unit after the number of seconds, with the blank before it: &quot; second&quot; after 1. Translate the plural forms by the number.</extracomment>
        <translation> ثانية</translation>
    </message>
</context>
<context>
    <name>TeacherSettings</name>
    <message>
        <source>&quot;%1&quot; is not a list of numbers and ranges such as &quot;2,5,10&quot; or &quot;1-10&quot;</source>
        <extracomment>A refused value of the settings. %1 is what was written, such as &quot;1..10&quot;.</extracomment>
        <translatorcomment>Left-to-right marks (U+200E) before %1 and 1-10, so that they show as typed (1-10, not 10-1).</translatorcomment>
        <translation>«‎%1» ليس قائمة أعداد ونطاقات مثل «2,5,10» أو «‎1-10»</translation>
    </message>
    <message>
        <source>%1 is not a number from %2 to %3</source>
        <extracomment>A refused value of the settings: a number beyond what a list may hold.</extracomment>
        <translation>%1 ليس عددًا من %2 إلى %3</translation>
    </message>
    <message>
        <source>the range %1 runs backwards</source>
        <extracomment>A refused value of the settings: a range such as &quot;10-1&quot; that runs downwards.</extracomment>
        <translatorcomment>A left-to-right mark (U+200E) before %1: without it the Arabic text shows the refused 10-1 as 1-10.</translatorcomment>
        <translation>النطاق ‎%1 معكوس: بدايته أكبر من نهايته</translation>
    </message>
    <message>
        <source>a divisor of 0 is not allowed</source>
        <extracomment>A refused value of the settings: no problem may divide by 0.</extracomment>
        <translation>لا تجوز القسمة على 0</translation>
    </message>
    <message>
        <source>not two lists of numbers separated by a blank, such as &quot;7 1-10&quot;</source>
        <extracomment>A refused value of the settings: a fact needs two lists of numbers, such as &quot;7 1-10&quot;.</extracomment>
        <translatorcomment>A left-to-right mark (U+200E) before 7 1-10, so that it shows as typed.</translatorcomment>
        <translation>ليس قائمتين من الأعداد بينهما مسافة، مثل «‎7 1-10»</translation>
    </message>
    <message>
        <source>not true or false</source>
        <extracomment>A refused value of the settings: a yes-or-no setting holds another word.</extracomment>
        <translation>ليس true ولا false</translation>
    </message>
    <message>
        <source>not a whole number from %1 to %2</source>
        <extracomment>A refused value of the settings: a setting that takes a whole number holds something else.</extracomment>
        <translation>ليس عددًا صحيحًا من %1 إلى %2</translation>
    </message>
    <message>
        <source>not a full path to a folder</source>
        <extracomment>A refused value of the settings: the folder for the records must be given whole.</extracomment>
        <translation>ليس مسارًا كاملًا إلى مجلد</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <extracomment>A settings file that is there but cannot be read.</extracomment>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>not a setting of this program</source>
        <extracomment>A refused line of the settings: a key the program does not know.</extracomment>
        <translation>ليس من إعدادات هذا البرنامج</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translatorcomment>The same word as the messages&apos; OK button.</translatorcomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translatorcomment>The access key in brackets after the word, as the drill window&apos;s buttons.</translatorcomment>
        <translation>معلومات (&amp;A)</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>برمجة: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>الإصدار %1</translation>
    </message>
</context>
</TS>
