<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>qsc::AboutWindow</name>
    <message>
        <source>Please donate. This will help us to keep the software free.</source>
        <translation>Bitte spenden Sie. Das hilft uns, die Software kostenlos zu halten.</translation>
    </message>
</context>
<context>
    <name>qsc::Capture</name>
    <message>
        <source>There is no screen to capture.</source>
        <translation>Es gibt keinen Bildschirm zum Aufnehmen.</translation>
    </message>
    <message>
        <source>There is no X display to capture (is DISPLAY set?).</source>
        <translation>Es gibt keine X-Anzeige zum Aufnehmen (ist DISPLAY gesetzt?).</translation>
    </message>
    <message>
        <source>The connection to the X display was lost; nothing was captured.</source>
        <translation>Die Verbindung zur X-Anzeige ist verloren; nichts wurde aufgenommen.</translation>
    </message>
    <message>
        <source>The X display sent no pixels; nothing was captured.</source>
        <translation>Die X-Anzeige hat keine Pixel geschickt; nichts wurde aufgenommen.</translation>
    </message>
    <message>
        <source>Capture Image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>On this desktop the screen is captured through the desktop portal (xdg-desktop-portal), and no screenshot portal is running.</source>
        <translation>Auf diesem Desktop wird der Bildschirm über das Desktop-Portal (xdg-desktop-portal) aufgenommen, und es läuft kein Bildschirmfoto-Portal.</translation>
    </message>
    <message>
        <source>The desktop refused to take the picture.</source>
        <translation>Der Desktop hat die Aufnahme verweigert.</translation>
    </message>
    <message>
        <source>The capture was cancelled.</source>
        <translation>Die Aufnahme wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The desktop did not deliver the picture.</source>
        <translation>Der Desktop hat das Bild nicht geliefert.</translation>
    </message>
    <message>
        <source>The desktop&apos;s picture cannot be read: %1</source>
        <translation>Das Bild des Desktops kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Capturing the active window is not available on this desktop: its screenshot portal offers no way to choose a window.</source>
        <translation>Das aktive Fenster kann auf diesem Desktop nicht aufgenommen werden: sein Bildschirmfoto-Portal bietet keine Fensterauswahl.</translation>
    </message>
    <message>
        <source>There is no window to capture.</source>
        <translation>Es gibt kein Fenster zum Aufnehmen.</translation>
    </message>
    <message>
        <source>There is no session bus to reach the desktop portal.</source>
        <translation>Es gibt keinen Sitzungsbus, über den das Desktop-Portal erreichbar wäre.</translation>
    </message>
    <message>
        <source>The desktop portal did not answer within %1 seconds.</source>
        <translation>Das Desktop-Portal hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The desktop answered with no picture file this program can open (%1).</source>
        <translation>Der Desktop hat mit keiner Bilddatei geantwortet, die dieses Programm öffnen kann (%1).</translation>
    </message>
    <message>
        <source>The desktop&apos;s temporary picture file %1 could not be removed: %2</source>
        <translation>Die vorläufige Bilddatei %1 des Desktops konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>No window was chosen: the choice was cancelled, or this desktop offers no way to choose a window.</source>
        <translation>Es wurde kein Fenster gewählt: Die Auswahl wurde abgebrochen, oder dieser Desktop bietet keine Möglichkeit, ein Fenster zu wählen.</translation>
    </message>
</context>
<context>
    <name>qsc::CommandLine</name>
    <message>
        <source>standard output could not be written: %1</source>
        <translation>die Standardausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>nothing to write</source>
        <translation>nichts zu schreiben</translation>
    </message>
    <message>
        <source>the capture holds no pixels; nothing was written</source>
        <translation>die Aufnahme enthält keine Pixel; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>the area %1,%2,%3,%4 lies outside the screen (%5x%6)</source>
        <translation>der Bereich %1,%2,%3,%4 liegt außerhalb des Bildschirms (%5x%6)</translation>
    </message>
    <message>
        <source>there is no active window to capture</source>
        <translation>es gibt kein aktives Fenster zum Aufnehmen</translation>
    </message>
    <message>
        <source>the active window has no pixels on the screen</source>
        <translation>das aktive Fenster hat keine Pixel auf dem Bildschirm</translation>
    </message>
    <message>
        <source>the area selection was cancelled; nothing was written</source>
        <translation>die Bereichsauswahl wurde abgebrochen; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>the selected area is empty; nothing was written</source>
        <translation>der gewählte Bereich ist leer; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>unknown capture</source>
        <translation>unbekannte Aufnahme</translation>
    </message>
    <message>
        <source>standard output is a terminal; send the picture to a file or a pipe</source>
        <translation>die Standardausgabe ist ein Terminal; leiten Sie das Bild in eine Datei oder eine Pipe</translation>
    </message>
    <message>
        <source>standard output is closed; send the picture to a file or a pipe</source>
        <translation>die Standardausgabe ist geschlossen; leiten Sie das Bild in eine Datei oder eine Pipe</translation>
    </message>
    <message>
        <source>no display found: there is no screen to capture</source>
        <translation>keine Anzeige gefunden: es gibt keinen Bildschirm zum Aufnehmen</translation>
    </message>
    <message>
        <source>--area needs X,Y,WIDTH,HEIGHT (four whole numbers), not &apos;%1&apos;</source>
        <translation>--area braucht X,Y,WIDTH,HEIGHT (vier ganze Zahlen), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--area: width and height must be at least 1, not %1x%2</source>
        <translation>--area: Breite und Höhe müssen mindestens 1 sein, nicht %1x%2</translation>
    </message>
    <message>
        <source>--area: &apos;%1&apos; lies beyond any screen</source>
        <translation>--area: &apos;%1&apos; liegt jenseits jedes Bildschirms</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>Capture the active window with its frame and title bar, as much of it as lies on the screen.</source>
        <translation>Das aktive Fenster mit Rahmen und Titelleiste aufnehmen, so weit es auf dem Bildschirm liegt.</translation>
    </message>
    <message>
        <source>Capture the rectangle X,Y,WIDTH,HEIGHT of the screen, in device pixels, cut to the screen (--area=X,Y,WIDTH,HEIGHT or --area X,Y,WIDTH,HEIGHT). Without a rectangle, drag one over a still image of the screen; Escape or a right click cancels.</source>
        <translation>Das Rechteck X,Y,WIDTH,HEIGHT des Bildschirms aufnehmen, in Gerätepixeln, auf den Bildschirm beschnitten (--area=X,Y,WIDTH,HEIGHT oder --area X,Y,WIDTH,HEIGHT). Ohne Rechteck ziehen Sie eines über einem Standbild des Bildschirms auf; Escape oder ein Rechtsklick bricht ab.</translation>
    </message>
    <message>
        <source>Wait SECONDS (a number, fractions allowed) before capturing.</source>
        <translation>Vor der Aufnahme SECONDS Sekunden warten (eine Zahl, Bruchteile erlaubt).</translation>
    </message>
    <message>
        <source>Play the shutter sound.</source>
        <translation>Das Auslösergeräusch abspielen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms zeigen und beenden.</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (siehe --help)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see --help)</source>
        <translation>unerwartetes Argument &apos;%1&apos; (siehe --help)</translation>
    </message>
    <message>
        <source>choose only one of --desktop, --window and --area</source>
        <translation>wählen Sie nur eines von --desktop, --window und --area</translation>
    </message>
    <message>
        <source>--area is given more than once</source>
        <translation>--area ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--delay needs a number of seconds from 0 to %1, not &apos;%2&apos;</source>
        <translation>--delay braucht eine Zahl von Sekunden von 0 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (primär)</translation>
    </message>
    <message>
        <source>there is no monitor %1: the display lists none</source>
        <translation>es gibt keinen Monitor %1: die Anzeige nennt keinen</translation>
    </message>
    <message>
        <source>there is no monitor %1; the monitors are: %2</source>
        <translation>es gibt keinen Monitor %1; die Monitore sind: %2</translation>
    </message>
    <message>
        <source>the X server does not give the mouse pointer&apos;s picture (it lacks the XFixes extension)</source>
        <translation>der X-Server gibt das Bild des Mauszeigers nicht heraus (ihm fehlt die Erweiterung XFixes)</translation>
    </message>
    <message>
        <source>Capture the whole desktop, every monitor.</source>
        <translation>Den ganzen Desktop aufnehmen, alle Monitore.</translation>
    </message>
    <message>
        <source>Capture monitor N alone, numbered from 0 as &apos;xrandr --listmonitors&apos; lists them; &apos;primary&apos; names the primary monitor.</source>
        <translation>Nur Monitor N aufnehmen, von 0 an gezählt, wie &apos;xrandr --listmonitors&apos; sie aufführt; &apos;primary&apos; nennt den primären Monitor.</translation>
    </message>
    <message>
        <source>Draw the mouse pointer into the picture, where it is when the picture is taken, with --desktop, --screen, --window and --area X,Y,WIDTH,HEIGHT (the part of it inside what is captured). Not with --area alone, where the pointer drags the selection. Without it the picture holds only the screen.</source>
        <translation>Den Mauszeiger ins Bild zeichnen, dort, wo er bei der Aufnahme steht, mit --desktop, --screen, --window und --area X,Y,WIDTH,HEIGHT (der Teil von ihm, der im Aufgenommenen liegt). Nicht mit --area allein, wo der Zeiger die Auswahl aufzieht. Ohne diese Option enthält das Bild nur den Bildschirm.</translation>
    </message>
    <message>
        <source>Usage: %1 --desktop | --screen N | --window | --area [X,Y,WIDTH,HEIGHT] [options]</source>
        <translation>Aufruf: %1 --desktop | --screen N | --window | --area [X,Y,WIDTH,HEIGHT] [Optionen]</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --screen N, --window or --area (see --help)</source>
        <translation>sagen Sie, was aufgenommen werden soll: --desktop, --screen N, --window oder --area (siehe --help)</translation>
    </message>
    <message>
        <source>--screen says what to capture by itself: leave out --desktop, --window and --area</source>
        <translation>--screen sagt selbst, was aufgenommen wird: lassen Sie --desktop, --window und --area weg</translation>
    </message>
    <message>
        <source>--screen needs a monitor number (0, 1 ...) or &apos;primary&apos;, not &apos;%1&apos;</source>
        <translation>--screen braucht eine Monitornummer (0, 1 ...) oder &apos;primary&apos;, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--pointer needs the rectangle of --area (X,Y,WIDTH,HEIGHT): while an area is dragged, the pointer is busy selecting</source>
        <translation>--pointer braucht das Rechteck von --area (X,Y,WIDTH,HEIGHT): während ein Bereich aufgezogen wird, ist der Zeiger mit der Auswahl beschäftigt</translation>
    </message>
    <message>
        <source>Captures the whole desktop, one monitor, the active window or an area of the screen into a picture file, without showing a window. Started without arguments, it opens its main window.</source>
        <translation>Nimmt den ganzen Desktop, einen Monitor, das aktive Fenster oder einen Bereich des Bildschirms in eine Bilddatei auf, ohne ein Fenster zu zeigen. Ohne Argumente gestartet, öffnet es sein Hauptfenster.</translation>
    </message>
    <message>
        <source>the clipboard keeper %1 is not installed next to the program</source>
        <translation>der Zwischenablage-Halter %1 ist nicht neben dem Programm installiert</translation>
    </message>
    <message>
        <source>the picture could not be put on the clipboard: %1</source>
        <translation>das Bild konnte nicht in die Zwischenablage gelegt werden: %1</translation>
    </message>
    <message>
        <source>the clipboard keeper could not be started: %1</source>
        <translation>der Zwischenablage-Halter konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>the clipboard keeper did not answer</source>
        <translation>der Zwischenablage-Halter hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the capture holds no pixels; nothing was put on the clipboard</source>
        <translation>die Aufnahme enthält keine Pixel; nichts wurde in die Zwischenablage gelegt</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard as PNG, and write a file only when --output or --pictures names one. The program returns at once; the picture stays on the clipboard until another program takes it (X11 and XWayland).</source>
        <translation>Das Bild als PNG in die Zwischenablage legen und eine Datei nur schreiben, wenn --output oder --pictures eine nennt. Das Programm kehrt sofort zurück; das Bild bleibt in der Zwischenablage, bis ein anderes Programm sie übernimmt (X11 und XWayland).</translation>
    </message>
    <message>
        <source>
On a Wayland desktop the pictures come from the desktop portal (xdg-desktop-portal), in the
outputs&apos; device pixels: --desktop and --area work as above, --window lets you choose the window
in the desktop&apos;s own picker where it has one; --screen and --pointer are not available there.
</source>
        <translation>
Auf einem Wayland-Desktop kommen die Bilder vom Desktop-Portal (xdg-desktop-portal), in den
Gerätepixeln der Ausgaben: --desktop und --area arbeiten wie oben, mit --window wählen Sie das Fenster
in der eigenen Auswahl des Desktops, wo er eine hat; --screen und --pointer gibt es dort nicht.
</translation>
    </message>
    <message>
        <source>--screen is not available on a Wayland desktop, whose portal gives pictures of the whole desktop only: capture it with --desktop, or a part of it with --area</source>
        <translation>--screen gibt es auf einem Wayland-Desktop nicht, dessen Portal nur Bilder des ganzen Desktops liefert: Nehmen Sie ihn mit --desktop auf oder einen Teil davon mit --area</translation>
    </message>
    <message>
        <source>--pointer is not available on a Wayland desktop: the desktop portal&apos;s pictures come without the mouse pointer</source>
        <translation>--pointer gibt es auf einem Wayland-Desktop nicht: Die Bilder des Desktop-Portals kommen ohne den Mauszeiger</translation>
    </message>
    <message>
        <source>the area selection on a Wayland desktop needs Qt&apos;s Wayland platform plugin (package qt6-wayland) or XWayland, and neither is there</source>
        <translation>die Bereichsauswahl auf einem Wayland-Desktop braucht das Wayland-Plattform-Plugin von Qt (Paket qt6-wayland) oder XWayland, und keines von beiden ist da</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG when the name ends in .png, JPEG when it ends in .jpg or .jpeg, GIF when it ends in .gif (exact up to 256 colours, dithered beyond), a Windows bitmap when it ends in .bmp or has no extension; another extension is refused. PNG and bitmap in 24-bit colour, or 8-bit with a palette on a 256-colour screen. In the name %Y %m %d %H %M %S stand for the date and time the picture is taken, $w $h for its width and height, %% for % and $$ for $. &apos;-&apos; writes the bitmap to standard output. Default: capture-YYYY-MM-DD-HHMMSS.png in the current folder, numbered -2, -3 ... rather than replacing a file. An existing file is replaced only by a complete new one.</source>
        <translation>Das Bild in FILE schreiben: PNG, wenn der Name auf .png endet, JPEG bei .jpg oder .jpeg, GIF bei .gif (bis 256 Farben genau, darüber gerastert), eine Windows-Bitmap bei .bmp oder einem Namen ohne Endung; jede andere Endung wird abgelehnt. PNG und Bitmap in 24-Bit-Farbe, oder 8 Bit mit Palette auf einem Bildschirm mit 256 Farben. Im Namen stehen %Y %m %d %H %M %S für Datum und Uhrzeit der Aufnahme, $w $h für Breite und Höhe des Bildes, %% für % und $$ für $. &apos;-&apos; schreibt die Bitmap auf die Standardausgabe. Vorgabe: capture-YYYY-MM-DD-HHMMSS.png im aktuellen Ordner, mit -2, -3 ... nummeriert, statt eine Datei zu ersetzen. Eine vorhandene Datei wird nur durch eine vollständige neue ersetzt.</translation>
    </message>
    <message>
        <source>Write the picture into the user&apos;s Pictures folder (XDG_PICTURES_DIR, else ~/Pictures; made when missing) instead of the current folder: under its dated name, or under the file name --output gives.</source>
        <translation>Das Bild in den Bilderordner des Benutzers schreiben (XDG_PICTURES_DIR, sonst ~/Pictures; wird angelegt, wenn er fehlt) statt in den aktuellen Ordner: unter seinem datierten Namen oder unter dem Dateinamen, den --output angibt.</translation>
    </message>
    <message>
        <source>
Examples:
  %1 --desktop -o shot.png
  %1 --screen primary --pointer -o monitor.png
  %1 --window --delay 3 -o window.bmp
  %1 --window --pictures -o &apos;window-%Y%m%d-%H%M%S-$wx$h.gif&apos;
  %1 --area 0,0,800,600 -o - | convert - area.jpg
  %1 --area --sound
  %1 --area --clipboard

Exit status: 0 the picture was written; 1 the capture or the write failed, or the
area selection was cancelled; 2 bad arguments or no display.
</source>
        <translation>
Beispiele:
  %1 --desktop -o bild.png
  %1 --screen primary --pointer -o monitor.png
  %1 --window --delay 3 -o fenster.bmp
  %1 --window --pictures -o &apos;fenster-%Y%m%d-%H%M%S-$wx$h.gif&apos;
  %1 --area 0,0,800,600 -o - | convert - bereich.jpg
  %1 --area --sound
  %1 --area --clipboard

Rückgabewert: 0 das Bild wurde geschrieben; 1 die Aufnahme oder das Schreiben schlug fehl,
oder die Bereichsauswahl wurde abgebrochen; 2 falsche Argumente oder keine Anzeige.
</translation>
    </message>
    <message>
        <source>with --pictures, --output takes a file name alone (no folder, not &apos;-&apos;): the file goes into the Pictures folder</source>
        <translation>mit --pictures nimmt --output nur einen Dateinamen (keinen Ordner, nicht &apos;-&apos;): die Datei kommt in den Bilderordner</translation>
    </message>
    <message>
        <source>--output: &apos;%1&apos; is no field of a name; the fields are %Y %m %d %H %M %S (the date and time) and $w $h (the size), %% a % and $$ a $</source>
        <translation>--output: &apos;%1&apos; ist kein Feld eines Namens; die Felder sind %Y %m %d %H %M %S (Datum und Uhrzeit) und $w $h (die Größe), %% ein % und $$ ein $</translation>
    </message>
</context>
<context>
    <name>qsc::CommonDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>GIF Files (*.gif)</source>
        <translation>GIF-Dateien (*.gif)</translation>
    </message>
    <message>
        <source>JPEG Files(*.jpg)</source>
        <translation>JPEG-Dateien (*.jpg)</translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>PNG Files(*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>All Pictures</source>
        <translation>Alle Bilder</translation>
    </message>
</context>
<context>
    <name>qsc::DonateButton</name>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
</context>
<context>
    <name>qsc::FileWriter</name>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 was not written: it is another user&apos;s symbolic link in a shared folder, which is not followed.</source>
        <translation>%1 wurde nicht geschrieben: es ist die symbolische Verknüpfung eines anderen Benutzers in einem geteilten Ordner, der nicht gefolgt wird.</translation>
    </message>
    <message>
        <source>%1 was not written: it is another user&apos;s file in a shared folder, which is not replaced.</source>
        <translation>%1 wurde nicht geschrieben: es ist die Datei eines anderen Benutzers in einem geteilten Ordner, die nicht ersetzt wird.</translation>
    </message>
    <message>
        <source>%1 was not written: it goes through %2, another user&apos;s symbolic link in a shared folder, which is not followed.</source>
        <translation>%1 wurde nicht geschrieben: der Pfad führt über %2, die symbolische Verknüpfung eines anderen Benutzers in einem geteilten Ordner, der nicht gefolgt wird.</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder does not exist.</source>
        <translation>%1 kann nicht geschrieben werden: sein Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be created: %2</source>
        <translation>%1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>qsc::MainShortcuts</name>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>qsc::MainToolbar</name>
    <message>
        <source>Capture Image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>View Image</source>
        <translation>Bild ansehen</translation>
    </message>
    <message>
        <source>Open a new Image.</source>
        <translation>Ein neues Bild öffnen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Image As</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>get help</source>
        <translation>Hilfe erhalten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Quenvaris Screen Capture</source>
        <translation>Über Quenvaris Screen Capture</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Free registration</source>
        <translation>Kostenlose Registrierung</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Desktop</translation>
    </message>
    <message>
        <source>&amp;Active Window</source>
        <translation>&amp;Aktives Fenster</translation>
    </message>
    <message>
        <source>&amp;Rectangular Area</source>
        <translation>&amp;Rechteckiger Bereich</translation>
    </message>
    <message>
        <source>&amp;No Delay</source>
        <translation>&amp;Keine Verzögerung</translation>
    </message>
    <message>
        <source>&amp;%1 Seconds</source>
        <translation>&amp;%1 Sekunden</translation>
    </message>
    <message>
        <source>De&amp;lay</source>
        <translation>Verzö&amp;gerung</translation>
    </message>
</context>
<context>
    <name>qsc::CaptureCountdown</name>
    <message>
        <source>Capture in %1 s — Esc cancels</source>
        <translation>Aufnahme in %1 s — Esc bricht ab</translation>
    </message>
</context>
<context>
    <name>qsc::PictureFileCommands</name>
    <message>
        <source>This picture is for preview purposes only. Only captured images can be saved.</source>
        <translation>Dieses Bild dient nur der Vorschau. Nur aufgenommene Bilder können gespeichert werden.</translation>
    </message>
    <message>
        <source>Nothing To Save</source>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>Please capture or load an image before saving.</source>
        <translation>Bitte nehmen Sie vor dem Speichern ein Bild auf oder laden Sie eines.</translation>
    </message>
    <message>
        <source>%1 could not be opened as a picture.
%2</source>
        <translation>%1 konnte nicht als Bild geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>The picture could not be saved.
%1</source>
        <translation>Das Bild konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>The picture has no pixels to save.</source>
        <translation>Das Bild hat keine Pixel zum Speichern.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as PNG.</source>
        <translation>Das Bild konnte nicht als PNG kodiert werden.</translation>
    </message>
    <message>
        <source>The picture could not be encoded as JPEG.</source>
        <translation>Das Bild konnte nicht als JPEG kodiert werden.</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels; a GIF file holds at most %3 x %3.</source>
        <translation>Das Bild ist %1 x %2 Pixel groß; eine GIF-Datei fasst höchstens %3 x %3.</translation>
    </message>
</context>
<context>
    <name>qsc::PictureFiles</name>
    <message>
        <source>The file ends before the picture does (it is truncated).</source>
        <translation>Die Datei endet vor dem Bild (sie ist abgeschnitten).</translation>
    </message>
    <message>
        <source>The bitmap header is not valid.</source>
        <translation>Der Bitmap-Kopf ist ungültig.</translation>
    </message>
    <message>
        <source>The GIF data is damaged.</source>
        <translation>Die GIF-Daten sind beschädigt.</translation>
    </message>
    <message>
        <source>The JPEG file has more than %1 scans, far more than any encoder writes for its %2 colour components; decoding it would take very long.</source>
        <translation>Die JPEG-Datei hat mehr als %1 Scans, weit mehr, als ein Encoder für ihre %2 Farbkomponenten schreibt; sie zu dekodieren würde sehr lange dauern.</translation>
    </message>
    <message>
        <source>The PNG header is not valid.</source>
        <translation>Der PNG-Kopf ist ungültig.</translation>
    </message>
    <message>
        <source>The file is not a GIF, JPEG, PNG or bitmap picture.</source>
        <translation>Die Datei ist kein GIF-, JPEG-, PNG- oder Bitmap-Bild.</translation>
    </message>
    <message>
        <source>The file announces a picture of %1 pixels: it has no pixels to show.</source>
        <translation>Die Datei kündigt ein Bild von %1 Pixeln an: es hat keine Pixel zum Zeigen.</translation>
    </message>
    <message>
        <source>The file announces a picture of %1 pixels, which is too large to be opened.</source>
        <translation>Die Datei kündigt ein Bild von %1 Pixeln an, das zu groß zum Öffnen ist.</translation>
    </message>
    <message>
        <source>The picture of %1 pixels would need %2 MiB to be opened, more than the %3 MiB one picture may take.</source>
        <translation>Das Bild von %1 Pixeln bräuchte zum Öffnen %2 MiB, mehr als die %3 MiB, die ein Bild belegen darf.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The picture&apos;s data ends early (it is damaged).</source>
        <translation>Die Daten des Bildes enden zu früh (es ist beschädigt).</translation>
    </message>
    <message>
        <source>The picture&apos;s data is damaged.</source>
        <translation>Die Daten des Bildes sind beschädigt.</translation>
    </message>
    <message>
        <source>The picture&apos;s header is not valid.</source>
        <translation>Der Kopf des Bildes ist ungültig.</translation>
    </message>
    <message>
        <source>The picture cannot be decoded: %1</source>
        <translation>Das Bild kann nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is too large to be opened.</source>
        <translation>Die Datei ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Es ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is a symbolic link, not a file.</source>
        <translation>Es ist eine symbolische Verknüpfung, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file belongs to another user.</source>
        <translation>Die Datei gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The name now stands for another file.</source>
        <translation>Der Name steht jetzt für eine andere Datei.</translation>
    </message>
</context>
<context>
    <name>qsc::PictureFormat</name>
    <message>
        <source>%1: .%2 is no picture format this program writes; the formats are .png, .jpg or .jpeg, .gif and .bmp</source>
        <translation>%1: .%2 ist kein Bildformat, das dieses Programm schreibt; die Formate sind .png, .jpg oder .jpeg, .gif und .bmp</translation>
    </message>
</context>
<context>
    <name>qsc::PortalWaitWindow</name>
    <message>
        <source>Capture Image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Waiting for the desktop to take the picture…</source>
        <translation>Warten, bis der Desktop das Bild aufnimmt …</translation>
    </message>
</context>
<context>
    <name>qsc::StatusLine</name>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>Fit to window (%1%)</source>
        <translation>An Fenster angepasst (%1 %)</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
</context>
</TS>
