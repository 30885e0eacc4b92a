<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>ad[:seçenekler]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Adı verilen platform eklentisini kullanır: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>yol</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Platform eklentilerini verilen yolda arar.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Adı verilen platform temasını kullanır.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Adı verilen giriş eklentisini de yükler.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometri</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>İlk pencereye bu geometriyi verir: GENİŞLİKxYÜKSEKLİK+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>simge</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Pencerelerin varsayılan simgesini ayarlar.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>başlık</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>İlk pencerenin başlığını ayarlar.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Pencereleri sağdan sola yerleştirir.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>oturum</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Programı önceki bir oturumdan geri yükler.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>ekran</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>$DISPLAY yerine bu X ekranını kullanır.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>X&apos;te pencerelerin kaynak adını ayarlar.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>kimlik</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Bu X görselini (visual) kullanır.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>X&apos;te fareyi ve klavyeyi hiçbir zaman yakalamaz.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>X&apos;te fareyi ve klavyeyi hata ayıklayıcı altında bile yakalar.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>stil</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Denetimleri bu stilde çizer: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Verilen dosyadaki stil sayfasını uygular.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Sonunda kaç parçacığın kaldığını ve en çok kaç tane olduğunu yazar.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Qt&apos;nin test edilebilirlik kitaplığını yükler.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>seçenekler</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, bir dört işlem alıştırması: süreye karşı 100 işleme kadar çöz.
Qt&apos;nin -platform ve -style gibi standart seçenekleri de kabul edilir; --help-all bunları listeler.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Beklenmeyen argüman “%1”: program dosya açmaz.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için “%1 --help” yaz.</translation>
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
        <translation>&amp;Dur</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Kontrol</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Başla</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Başarı yüzdesi:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Kalan işlem:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Yanlış:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Doğru:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Süre </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Bölme</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Çarpma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Çıkarma</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>İki dakika</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Üç dakika</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Dört dakika</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Beş dakika</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Altı dakika</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Yedi dakika</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Sekiz dakika</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>artı</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>eksi</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>çarpı</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>bölü</translation>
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
        <translation>Doğru. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Yanlış. %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>100 işlem için ne kadar süre istersin?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Lütfen yapmak istediğin işlemi seç!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Aferin! 100 işlemin hepsini bitirdin</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Süre doldu!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>Hata mı buldun? Yaz: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Bu programı indirdiğin için teşekkürler</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Programlayan: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Sürüm %1</translation>
    </message>
</context>
</TS>
