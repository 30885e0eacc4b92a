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
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sto&amp;p</source>
        <translation>أ&amp;وقف</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;أجب</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خرو&amp;ج</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;ابدأ</translation>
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
        <translation>صحيح. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>خطأ. %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>كم من الوقت تريد لحل ١٠٠ مسألة؟</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>من فضلك اختر نوع المسائل التي تريدها!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>أحسنت! لقد أنهيت المسائل الـ١٠٠ كلها</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>انتهى الوقت!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>وجدت خطأً؟ راسلني: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>شكرًا لتنزيلك هذا البرنامج</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>معلوما&amp;ت</translation>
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
