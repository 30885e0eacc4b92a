<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>назва[:параметри]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Використовує модуль платформи з вказаною назвою: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>шлях</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Шукає модулі платформи за вказаним шляхом.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>назва</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Використовує тему платформи з вказаною назвою.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Додатково завантажує модуль введення з вказаною назвою.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>геометрія</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Задає першому вікну цю геометрію: ШИРИНАxВИСОТА+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>піктограма</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Задає типову піктограму вікон.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Задає заголовок першого вікна.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Розташовує вікна справа наліво.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>сеанс</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Відновлює програму з попереднього сеансу.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>дисплей</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Використовує цей дисплей X замість $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Задає назву ресурсу вікон у X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Використовує цей візуал X.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Ніколи не захоплює мишу й клавіатуру в X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Захоплює мишу й клавіатуру в X навіть під зневаджувачем.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>стиль</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Малює елементи керування в цьому стилі: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Застосовує таблицю стилів із вказаного файлу.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Виводить наприкінці, скільки віджетів залишилося і скільки їх було найбільше.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Завантажує бібліотеку тестування Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>параметри</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv — тренажер із лічби: розв’яжи до 100 прикладів на час.
Стандартні параметри Qt, як-от -platform і -style, також приймаються; --help-all їх перелічує.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Неочікуваний аргумент «%1»: програма не відкриває файлів.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Спробуй «%1 --help», щоб дізнатися більше.</translation>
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
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Залишилось:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Невірно:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Вірно:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Час </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Додавання</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Ділення</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Множення</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Віднімання</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Дві хвилини</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Три хвилини</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Чотири хвилини</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>П’ять хвилин</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Шість хвилин</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Сім хвилин</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Вісім хвилин</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>мінус</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>поділити на</translation>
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
        <translation>Вірно. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Невірно. %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Скільки часу тобі потрібно на 100 прикладів?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Будь ласка, вибери, які приклади хочеш розв’язувати!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Молодець! Усі 100 прикладів розв’язано</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Час вийшов!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>Є помилка? Напиши: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Дякую за завантаження програми</translation>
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
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Автор: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Версія %1</translation>
    </message>
</context>
</TS>
