<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <translation>nama[:opsi]</translation>
    </message>
    <message>
        <source>Uses the platform plugin name: xcb, wayland, offscreen, ...</source>
        <translation>Memakai plugin platform dengan nama itu: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>path</source>
        <translation>jalur</translation>
    </message>
    <message>
        <source>Looks for platform plugins in path.</source>
        <translation>Mencari plugin platform di jalur itu.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nama</translation>
    </message>
    <message>
        <source>Uses the platform theme name.</source>
        <translation>Memakai tema platform dengan nama itu.</translation>
    </message>
    <message>
        <source>Loads the input plugin name as well.</source>
        <translation>Memuat juga plugin masukan dengan nama itu.</translation>
    </message>
    <message>
        <source>geometry</source>
        <translation>geometri</translation>
    </message>
    <message>
        <source>Gives the first window this geometry: WIDTHxHEIGHT+X+Y.</source>
        <translation>Memberi jendela pertama geometri ini: LEBARxTINGGI+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>ikon</translation>
    </message>
    <message>
        <source>Sets the windows&apos; default icon.</source>
        <translation>Mengatur ikon bawaan jendela.</translation>
    </message>
    <message>
        <source>title</source>
        <translation>judul</translation>
    </message>
    <message>
        <source>Sets the title of the first window.</source>
        <translation>Mengatur judul jendela pertama.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Menata jendela dari kanan ke kiri.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sesi</translation>
    </message>
    <message>
        <source>Restores the program from an earlier session.</source>
        <translation>Memulihkan program dari sesi sebelumnya.</translation>
    </message>
    <message>
        <source>display</source>
        <translation>tampilan</translation>
    </message>
    <message>
        <source>Uses this X display instead of $DISPLAY.</source>
        <translation>Memakai tampilan X ini, bukan $DISPLAY.</translation>
    </message>
    <message>
        <source>Sets the resource name of the windows on X.</source>
        <translation>Mengatur nama sumber daya jendela di X.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Uses this X visual.</source>
        <translation>Memakai visual X ini.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard on X.</source>
        <translation>Tidak pernah menangkap tetikus atau papan ketik di X.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard on X even under a debugger.</source>
        <translation>Menangkap tetikus dan papan ketik di X, bahkan di dalam debugger.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>gaya</translation>
    </message>
    <message>
        <source>Draws the controls in this style: Fusion, Windows, ...</source>
        <translation>Menggambar kontrol dengan gaya ini: Fusion, Windows, ...</translation>
    </message>
    <message>
        <source>file</source>
        <translation>berkas</translation>
    </message>
    <message>
        <source>Applies the style sheet in file.</source>
        <translation>Menerapkan lembar gaya dari berkas itu.</translation>
    </message>
    <message>
        <source>Prints at the end how many widgets were left and the most there were.</source>
        <translation>Menampilkan di akhir berapa widget yang tersisa dan berapa paling banyak yang pernah ada.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Memuat pustaka testability Qt.</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opsi</translation>
    </message>
    <message>
        <source>Vivaruv, an arithmetic drill: answer up to 100 problems against the clock.
Qt&apos;s standard options, such as -platform and -style, are taken as well; --help-all lists them.</source>
        <translation>Vivaruv, latihan berhitung: kerjakan hingga 100 soal melawan waktu.
Opsi standar Qt, seperti -platform dan -style, juga diterima; --help-all menampilkannya.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: the program takes no files.</source>
        <translation>Argumen tak terduga “%1”: program ini tidak membuka berkas.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Coba “%1 --help” untuk keterangan lebih lanjut.</translation>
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
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Cek</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Mulai</translation>
    </message>
    <message>
        <source>Percent Correct:</source>
        <translation>Persen benar:</translation>
    </message>
    <message>
        <source>Problems Left:</source>
        <translation>Sisa soal:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Salah:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Benar:</translation>
    </message>
    <message>
        <source>Time Left</source>
        <extracomment>The caption of the clock: the time left in the run.</extracomment>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>Time </source>
        <extracomment>The caption of the list of time limits. It ends with one blank.</extracomment>
        <translation>Lama </translation>
    </message>
    <message>
        <source>Problems</source>
        <extracomment>The caption of the list of problem types.</extracomment>
        <translation>Soal</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Penjumlahan</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Pembagian</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Perkalian</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Pengurangan</translation>
    </message>
    <message>
        <source>Two Minutes</source>
        <translation>Dua menit</translation>
    </message>
    <message>
        <source>Three Minutes</source>
        <translation>Tiga menit</translation>
    </message>
    <message>
        <source>Four Minutes</source>
        <translation>Empat menit</translation>
    </message>
    <message>
        <source>Five Minutes</source>
        <translation>Lima menit</translation>
    </message>
    <message>
        <source>Six Minutes</source>
        <translation>Enam menit</translation>
    </message>
    <message>
        <source>Seven Minutes</source>
        <translation>Tujuh menit</translation>
    </message>
    <message>
        <source>Eight Minutes</source>
        <translation>Delapan menit</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The name of the box the learner types each answer into, as a screen reader says it.</extracomment>
        <translation>Jawaban</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The operation of an addition problem, as in &quot;7 plus 8&quot;.</extracomment>
        <translation>ditambah</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The operation of a subtraction problem, as in &quot;8 minus 7&quot;.</extracomment>
        <translation>dikurangi</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>The operation of a multiplication problem, as in &quot;7 times 8&quot;.</extracomment>
        <translation>dikali</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>The operation of a division problem, as in &quot;56 divided by 7&quot;.</extracomment>
        <translation>dibagi</translation>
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
        <translation>Benar. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>What a screen reader says after a wrong answer: the result, then the next problem.</extracomment>
        <translation>Salah. %1</translation>
    </message>
    <message>
        <source>How long do you want to have to do 100 problems</source>
        <translation>Berapa lama waktu yang kamu mau untuk 100 soal?</translation>
    </message>
    <message>
        <source>Please select the type of problem you would like!!</source>
        <translation>Silakan pilih jenis soal yang kamu mau!!</translation>
    </message>
    <message>
        <source>Good Job! You finished all 100 Problems</source>
        <translation>Hebat! Kamu sudah menyelesaikan 100 soal</translation>
    </message>
    <message>
        <source>Time is Up!!</source>
        <translation>Waktu habis!!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Kembali</translation>
    </message>
    <message>
        <source>If you find any bugs, please email me at derazara@example.org</source>
        <extracomment>Keep the e-mail address as it is.</extracomment>
        <translation>Ada kesalahan? Tulis ke: derazara@example.org</translation>
    </message>
    <message>
        <source>Thanks for downloading this program</source>
        <translation>Terima kasih sudah mengunduh program ini</translation>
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
        <translation>&amp;Tentang</translation>
    </message>
    <message>
        <source>Programmed by: Derazara </source>
        <extracomment>The credit line. It ends with one blank.</extracomment>
        <translation>Dibuat oleh: Derazara </translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line of the title window; %1 is the version number, such as 1.2.4.</extracomment>
        <translation>Versi %1</translation>
    </message>
</context>
</TS>
