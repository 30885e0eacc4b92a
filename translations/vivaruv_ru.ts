<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>имя[:параметры]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Использует указанный платформенный модуль: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>путь</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Ищет платформенные модули в указанном каталоге.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Использует указанную платформенную тему.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Дополнительно загружает указанный модуль ввода.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>геометрия</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Задаёт первому окну эту геометрию: ШИРИНАxВЫСОТА+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>значок</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Задаёт значок окон по умолчанию.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Задаёт заголовок первого окна.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Располагает окна справа налево.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>сеанс</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Восстанавливает программу из прежнего сеанса.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>дисплей</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Использует этот дисплей X вместо $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Задаёт имя ресурса окон в X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Использует этот визуал X.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Никогда не захватывает мышь и клавиатуру в X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Захватывает мышь и клавиатуру в X даже под отладчиком.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>стиль</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Рисует элементы управления в этом стиле: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Применяет таблицу стилей из указанного файла.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Выводит в конце, сколько виджетов осталось и сколько их было больше всего.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Загружает библиотеку тестирования Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>параметры</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv — тренажёр счёта: реши до 100 примеров на время.
Стандартные параметры Qt, например -platform и -style, тоже принимаются; --help-all их перечисляет.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Неожиданный аргумент «%1»: программа не открывает файлы.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Попробуй «%1 --help», чтобы узнать больше.</translation>
    </message>
    <message>
        <source>Vivaruv %1</source>
        <translation>Vivaruv %1</translation>
    </message>
</context>
<context>
    <name>DrillSpeech</name>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>минус</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>умножить на</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>разделить на</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A problem as a screen reader says it: the first number, the operation, the second number (&quot;7 times 8&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>1 minute</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translatorcomment>In words: eSpeak NG reads “1 минута” as “один минута”.</translatorcomment>
        <translation>одна минута</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>Whole minutes of a time said in words, as in &quot;2 minutes 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>Seconds of a time said in words, as in &quot;2 minutes 1 second&quot;.</extracomment>
        <translatorcomment>In words: eSpeak NG reads “1 секунда” as “один секунда”.</translatorcomment>
        <translation>одна секунда</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>Seconds of a time said in words, as in &quot;1 minute 54 seconds&quot;.</extracomment>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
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
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>Correct: %1. Wrong: %2. Percent correct: %3.</source>
        <extracomment>The score as a screen reader says it, with the words of the window&apos;s captions.</extracomment>
        <translation>Верно: %1. Неверно: %2. Процент верных ответов: %3.</translation>
    </message>
    <message>
        <source>Type an answer first. %1</source>
        <extracomment>What a screen reader says after Check with an empty answer: a hint, then the problem again.</extracomment>
        <translation>Сначала напиши ответ. %1</translation>
    </message>
    <message>
        <source>Correct. %1</source>
        <extracomment>What a screen reader says after a right answer: the result, then the next problem.</extracomment>
        <translation>Верно. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Неверно. %1</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>What a screen reader says when the learner stops a run, before the score.</extracomment>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>All 100 problems done.</source>
        <extracomment>What a screen reader says after the hundredth answer, before the score.</extracomment>
        <translation>Все 100 примеров решены.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <extracomment>What a screen reader says when the time of a run is up, before the score.</extracomment>
        <translation>Время вышло.</translation>
    </message>
    <message>
        <source>Correct.</source>
        <extracomment>The result of the last answer of a run, as a screen reader says it.</extracomment>
        <translation>Верно.</translation>
    </message>
    <message>
        <source>Wrong.</source>
        <translation>Неверно.</translation>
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
        <translatorcomment>Buttons keep their designed width: “Проверить” needs 132 of 89 px. Not “Ввод”, the name of the Enter key.</translatorcomment>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translatorcomment>Buttons keep their designed width: “Старт” needs 2 px more than the button has. “Пуск” is the word children know from start buttons.</translatorcomment>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translatorcomment>“Процент верных:” needs 189 of the 188 px the caption can have; “Процент:” stands beside the percentage sign.</translatorcomment>
        <translation>Процент:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translatorcomment>Matches “Верно:” above it and what a screen reader says after a wrong answer (“Неверно.”).</translatorcomment>
        <translation>Неверно:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Верно:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translatorcomment>“Срок [Две минуты]”: the time allowed for the run. “Время” is already the caption of the clock.</translatorcomment>
        <translation>Срок </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Две минуты</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Три минуты</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Четыре минуты</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Пять минут</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Шесть минут</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Семь минут</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Восемь минут</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Сколько времени тебе нужно на 100 примеров?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Пожалуйста, выбери, какие примеры ты хочешь решать!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Молодец! Все 100 примеров решены</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Время вышло!!</translation>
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
        <translatorcomment>Short so that the window breaks it into two whole lines: the question, then the address.</translatorcomment>
        <translation>Есть ошибка? Напиши: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Спасибо за загрузку программы</translation>
    </message>
    <message>
        <source>About Vivaruv</source>
        <extracomment>The information window&apos;s name as a screen reader says it (its title bar shows &quot;Form2&quot;).</extracomment>
        <translation>О программе Vivaruv</translation>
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
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Автор: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Версия %1</translation>
    </message>
</context>
</TS>
