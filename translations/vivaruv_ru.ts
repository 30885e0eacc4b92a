<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Form1</name>
    <message>
        <source>plus</source>
        <extracomment>The sign + as a screen reader says it between two numbers: &quot;7 plus 8&quot;.</extracomment>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The sign - as a screen reader says it between two numbers: &quot;8 minus 7&quot;.</extracomment>
        <translation>минус</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The sign × as a screen reader says it between two numbers: &quot;7 times 8&quot;.</extracomment>
        <translation>умножить на</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The sign ÷ as a screen reader says it between two numbers: &quot;56 divided by 8&quot;.</extracomment>
        <translation>разделить на</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>The sign = as a screen reader says it.</extracomment>
        <translation>равно</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Ввод</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Процент:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Не так:</translation>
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
        <source>Answer</source>
        <extracomment>How a screen reader names the box the answer is typed into.</extracomment>
        <translation>Ответ</translation>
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
        <translation>Есть ошибка? Напиши мне: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Спасибо за загрузку программы</translation>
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
        <source>Version 1.2.4</source>
        <translation>Версия 1.2.4</translation>
    </message>
</context>
</TS>
