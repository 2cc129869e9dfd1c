<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Unerwartetes Argument „%1“: jede Angabe braucht ihre Option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option %1 erwartet eine Zahl mit Dezimalpunkt, nicht „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Die Zahl „%2“ ist zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option --sheet erwartet Breite x Höhe in mm mit Dezimalpunkt, zum Beispiel 500x750, nicht „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roll:B (Breite in mm)</source>
        <extracomment>The last choice of --paper in an error message; &quot;roll:&quot; is typed as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option %1 erwartet %2, nicht „%3“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Optionen --sheet und --roll schließen einander aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Optionen --volume, --height und --diameter schließen einander aus: die natürliche Form hat eine Größe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Form profile braucht die Profildatei: --profile DATEI angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--profile: Die Datei „%1“ lässt sich nicht öffnen: Sie fehlt, ist ein Ordner oder darf nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--profile: Die Datei „%1“ ist für ein Profil viel zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The profile file&apos;s name, then what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--design: %1</source>
        <extracomment>The option, then the design file&apos;s own message.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Der Wert %2 ist nicht erlaubt: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dateiformat von --plan „%1“ ist unbekannt: die Endung .svg oder .dxf verwenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option --format erwartet pdf, svg oder dxf, nicht „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option -o erwartet einen Dateinamen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts zu tun: -o DATEI für eine Datei oder --summary für die Stückliste angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o - und --summary schreiben beide auf die Standardausgabe: nur eines von beiden angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o - schreibt auf die Standardausgabe und hat keine Endung: das Dateiformat mit --format pdf, svg oder dxf angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dateiformat von -o „%1“ ist unbekannt: die Endung .pdf, .svg oder .dxf verwenden oder --format angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibt das Schnittmuster einer Ballonbahn in Originalgröße (1:1, mm) als gekacheltes PDF, SVG oder DXF und auf Wunsch die Stück- und Materialliste als JSON. Zahlen immer mit Dezimalpunkt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurfsdatei (.ballon) mit Entwurf und Einstellungen; weitere Optionen gehen ihr vor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kegelwinkel Alpha in Grad (Vorgabe 44).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnungsradius r in mm (Vorgabe 623; bei anderen Formen 300, 0 bis 10000).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kugelradius R in mm (Vorgabe 2300; für --shape sphere 1500, 50 bis 10000).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topradius E in mm (Vorgabe 378; bei anderen Formen 0, 0 bis 10000).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Bahnen N (Vorgabe 12; bei anderen Formen ganze Zahl von 1 bis 999).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenes Profil: je Zeile Radius und Höhe in mm, von der Öffnung aufwärts; setzt --shape profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugabe an allen vier Rändern; setzt --seam-left, --seam-right, --seam-bottom und --seam-top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahn ohne Spitze: endet am Toprand, für eine eigene Kappe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur die rechte Hälfte, die Mittellinie als Stoffbruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BxH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material in Bogen von B x H mm, zum Beispiel 500x750 (Seidenpapier); setzt --material sheet, --sheet-width und --sheet-height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material von der Rolle, B mm breit, zum Beispiel 1500; setzt --material roll und --roll-width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiformat pdf, svg oder dxf; sonst nach der Endung der Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stück- und Materialliste als JSON auf die Standardausgabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnittplan 1:1 als SVG oder DXF (nach der Endung): jedes Stück jeder Bahn auf Bogen oder Rolle gelegt; braucht --material sheet oder roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Warnung vor einem PDF mit mehr als 1000 Seiten oder 100 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei, die geschrieben wird; „-“ für die Standardausgabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAPIER</source>
        <extracomment>Placeholders for an option&apos;s value in --help are written in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROZENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Auch roll:B für eine Rolle von B mm Breite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--plan: Ohne Material gibt es nichts zuzuschneiden: --material sheet oder roll angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung: Das PDF wird sehr groß: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--profile „%1“</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dateien</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Speicherkontingent auf dem Datenträger ist erschöpft.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Berechtigung zum Schreiben fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dort liegt ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Ein-/Ausgabefehler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Empfänger hat die Verbindung geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niemand nimmt dort Daten entgegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei würde zu groß für den Datenträger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht anlegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Schreiben schlug fehl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neue Datei ließ sich nicht fertigstellen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Eine Datei, die dort schon lag, bleibt unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Einstellungen</name>
    <message>
        <source>Schritte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugabe links [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugabe rechts [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugabe unten [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zugabe oben [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Spitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>halbe Bahn (Stoffbruch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogenbreite [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogenhöhe [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollenbreite [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überlappung [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flächengewicht [g/m²]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papierrolle Breite [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rand [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überlappung der Seiten [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecken</source>
        <extracomment>How the allowance&apos;s outline goes round a corner.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF-Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Außen [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innen [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen [m³]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größter Durchmesser [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenes Profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starthöhe [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftfeuchte [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand zwischen Stücken [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webkante [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehen</source>
        <extracomment>Whether the layout may turn pieces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kugelradius R [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnungsradius r [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topradius E [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keins</source>
        <extracomment>No material chosen: each gore is one piece.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogen</source>
        <extracomment>Material in separate sheets (such as tissue paper).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolle</source>
        <extracomment>Material from a roll; also the paper kind of a plotter roll.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gehrung</source>
        <extracomment>Corner style: mitred.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgeschrägt</source>
        <extracomment>Corner style: cut off square.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoll</source>
        <extracomment>The inch as the unit of DXF files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auch 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf (Kegel und Kugel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürliche Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht verwendbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine der möglichen Angaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ganze Zahl von %1 bis %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>darf nicht negativ sein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>höchstens %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu breit: zwischen den Webkanten passt kein Stück mit Zugaben und Überlappung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu klein für ein Stück mit Zugaben und Überlappung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <extracomment>A range: lower bound to upper bound with its unit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (Vorgabe %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 (Vorgabe %3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Entwurfsdateien</name>
    <message>
        <source>„%1“</source>
        <extracomment>A file name or key in German quotation marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sondern der Text %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1</source>
        <extracomment>Appends the key to the design&apos;s name: Entwurf „a.ballon“, „gores“.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 lässt sich nicht öffnen: Sie fehlt, ist ein Ordner oder darf nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Sie ist mit %2 Bytes viel zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ließ sich nicht vollständig lesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist kein gültiges JSON (Fehler bei Zeichen %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist kein JSON-Objekt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Die Zahl %1 ist zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Der Wert steht zweimal in derselben Gruppe; die Datei ist so nicht eindeutig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Die Angabe „format“ fehlt oder lautet nicht „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einer neueren Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein Entwurf %2; dieses Programm liest nur die Versionen 1 und %3. Bitte eine neuere Ausgabe von Ballonschnitt verwenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 gibt keine gültige Entwurfsversion an (erwartet: 1 oder %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei %1 fehlt der Wert %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 keine Zahl%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 weder true noch false%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei %1 hat der Wert %2 keine der Angaben %3%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 keine Gruppe von Werten in geschweiften Klammern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 keine Liste von Punkten [r, z] in eckigen Klammern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Punkt %2 von %3 kein Paar [r, z] aus zwei Zahlen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fehlermeldungen</name>
    <message>
        <source>Eine solche Hülle lässt sich nicht bauen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner</source>
        <extracomment>Fills %2 of the sentences &quot;… ist %2 als %3 …&quot;: smaller or greater.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Winkel Alpha %1 Grad ist %2 als %3 Grad. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Öffnungs-Radius %1 mm ist größer als der Radius %2 mm, an dem der Kegel in die Kugel übergeht. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Öffnungs-Radius %1 mm ist kleiner als %2 mm. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Radius der Kugel %1 mm ist %2 als %3 mm. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Top Radius %1 mm ist %2 als %3 mm. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bahnenzahl %1 ist keine ganze Zahl. Eine Hülle lässt sich nur aus ganzen Bahnen nähen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bahnenzahl %1 ist %2 als %3. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Material ist zu klein: Mit %1 mm im Feld „%2“ passt kein Stück der Bahn samt Zugaben und Überlappung darauf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Webkante ist zu breit: Mit %1 mm im Feld „%2“ passt kein Stück der Bahn samt Zugaben und Überlappung zwischen die Webkanten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert %1 im Feld „%2“ muss größer als %3 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert %1 im Feld „%2“ ist kleiner als %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert %1 im Feld „%2“ ist größer als %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert %1 liegt außerhalb des möglichen Bereichs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Wert %1 im Feld „%2“ liegt außerhalb des möglichen Bereichs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein leeres Feld enthält keine Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld „%1“ ist leer und enthält keine Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Text „%1“ ist keine Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Text „%1“ im Feld „%2“ ist keine Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division durch Null: Die Schrittzahl „%1“ im Feld „%2“ ergibt keinen Schritt. Bitte eine Zahl größer als 0 eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division durch Null: Mit dem Wert „%1“ im Feld „%2“ lässt sich die Berechnung nicht ausführen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division durch Null: Mit diesen Werten lässt sich die Berechnung nicht ausführen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schrittzahl „%1“ im Feld „%2“ ist zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahl „%1“ im Feld „%2“ ist zu groß, um mit ihr zu rechnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Ergebnis überschreitet den Bereich von -32768 bis 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel  Alpha Grad</source>
        <extracomment>The designed window&apos;s caption of this field, with its blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnungs-Radius [ mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius der Kugel [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Radius [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahnen   [Stück]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungs      Schritte</source>
        <extracomment>The designed window&apos;s caption of this field, with its blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Die Berechnung wurde abgebrochen; die angezeigten Werte bleiben unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Der Bericht wurde weder gedruckt noch gespeichert; die angezeigten Werte bleiben unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld „%1“ ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Entwurf wurde nicht gespeichert: %1 Bitte eine Zahl eingeben und erneut speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Mit diesen Maßen wird ein Ergebnis zu groß (Überlauf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Mit diesen Maßen käme es zu einer Division durch Null.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Mit diesen Maßen lässt sich keine Bahn bauen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Zahl (mit Dezimalpunkt schreiben).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Mit „%2“ wird ein Ergebnis zu groß (Überlauf). Bitte kleinere Werte wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Mit „%2“ käme es zu einer Division durch Null. Bitte einen anderen Wert wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Das Material „%2“ mm ist zu klein für ein Stück mit Zugaben und Überlappung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Mit der Webkante „%2“ mm passt kein Stück mit Zugaben und Überlappung zwischen die Webkanten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Der Wert „%2“ liegt außerhalb dessen, was sich bauen lässt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formen</name>
    <message>
        <source>Radius %1 mm, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen %1 m³, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe %1 mm, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größter Durchmesser %1 mm, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form: %1, %2Öffnungsradius %3 mm, Topradius %4 mm, %5 Bahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen %1 m³, Höhe %2 mm, größter Durchmesser %3 mm, Oberfläche %4 m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auftrieb nach Normatmosphäre bei %1 °C außen, %2 °C innen, %3 m Höhe, %4 % Luftfeuchte: %5 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Paar aus Radius und Höhe in mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Profil hat nur %1 Punkte, es braucht mindestens %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei „%1“ berührt das Profil die Achse; zwischen Öffnung und Krone muss der Radius größer als 0 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Radius in „%1“ ist negativ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Punkt „%1“ steht zweimal hintereinander.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Meridian des Profils ist mit %1 mm kürzer als %2 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Meridian des Profils ist mit %1 mm länger als %2 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Profil umschließt nichts: Es verlässt die Achse nicht oder steigt nicht an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Musterdateien</name>
    <message>
        <source>Schnittmuster einer Ballonbahn, Maßstab 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Seiten ließen sich nicht zeichnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zwischendatei im Ordner für temporäre Dateien lässt sich nicht anlegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zwischendatei im Ordner für temporäre Dateien ließ sich nicht schreiben (ist dort der Datenträger voll?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Seiten, etwa %2 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnittplan: Bogen %1 von %2, Maßstab 1:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnittplan: Bogen %1 bis %2 von %3, Maßstab 1:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnittplan: Rolle von %1 m bis %2 m, Länge %3 m, Maßstab 1:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Stück: Nummer · Bahn · Drehung gegen den Uhrzeigersinn (nur wo gedreht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle der Breiten einer Bahn (ohne Nahtzugabe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle der Breiten einer Bahn (ohne Nahtzugabe), Teil %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Bahn %2</source>
        <extracomment>A piece&apos;s label in the plan file: piece number and letter, then its gore.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · %1°</source>
        <extracomment>Appended to a piece&apos;s label where it is turned: the angle counterclockwise.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollenlänge %1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnittplan aller Bahnen, Maßstab 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nahtlinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittellinie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stücke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittmuster einer Ballonbahn – Übersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Drucken „Tatsächliche Größe“ bzw. 100 % wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kachelplan: %1 von %2 Seiten der Zeichnung werden gedruckt (grau hinterlegt, mit ihrer Seitenzahl), je %3 mm Überlappung; die Kreuze in den Ecken liegen auf den Kreuzen der Nachbarseiten.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schnittmuster</name>
    <message>
        <source>%1 Bahn</source>
        <extracomment>The number of gores: one gore, or many.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnitt abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Zuschnitt möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnitt wird gelegt …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stücke: %1 je Bahn, %2 in allen %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bögen %1 × %2 mm: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bögen %1 × %2 mm: %3 je Bahn, %4 in allen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolle %1 mm breit: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolle %1 mm breit: %2 m je Bahn, %3 m in allen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Material gewählt: jede Bahn ist ein Stück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Ausnutzung %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand zwischen Stücken %1 mm, Webkante %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand zwischen Stücken %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materialfläche mit Zugaben: %1 m² je Bahn, %2 m² in allen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hüllengewicht: %1 kg bei %2 g/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auftrieb bei %1 °C außen und %2 °C innen: %3 kg (%4 m³)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutzlast: %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größter Radius %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnung r %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schriftfeld</name>
    <message>
        <source> mm</source>
        <extracomment>A length in millimetres after its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>halbe Bahn, Mittellinie als Stoffbruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ganze Bahn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, mit Spitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, ohne Spitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nahtzugabe: links %1, rechts %2, unten %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nahtzugabe: außen %1, Stoffbruch ohne, unten %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Spitze ohne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, oben %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material: nicht gewählt, die Bahn ist ein Stück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material: Bogen %1 × %2, Überlappung %3, %4 g/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material: Rolle %1 breit, Überlappung %2, %3 g/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stücke: %1 je Bahn, %2 insgesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; Bogen: %1 je Bahn, %2 insgesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; Rollenlänge: %1 m je Bahn, %2 m insgesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel Alpha %1°, Öffnungsradius %2 mm, Kugelradius %3 mm, Topradius %4 mm, %5 Bahnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittmuster einer Ballonbahn, Maßstab 1:1, Maße in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungsschritte: %1, Bahnlänge %2, größte Breite %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stofffläche mit Zugaben: %1 m² je Bahn, %2 m² insgesamt; Masse: %3 kg je Bahn, %4 kg insgesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
