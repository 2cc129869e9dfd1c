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
        <source>--profile: Die Datei „%1“ ist für ein Profil viel zu groß.</source>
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
    <message>
        <source>--profile: Die Datei „%1“ lässt sich nicht öffnen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Der Ordner für „%2“ fehlt. Es wurde keine Datei geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: „%2“ ist ein Ordner. Es wurde keine Datei geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 und %2 nennen dieselbe Datei „%3“. Es wurde keine Datei geschrieben.</source>
        <extracomment>Two outputs of one run name the same file; the second would overwrite the first.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: „%2“ ist die Datei, aus der %3 liest, und würde überschrieben. Es wurde keine Datei geschrieben.</source>
        <extracomment>An output would overwrite the design file or profile the run reads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Schon geschrieben ist „%1“ (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibt das Schnittmuster einer Ballonbahn in Originalgröße (1:1, mm) als gekacheltes PDF, SVG oder DXF und auf Wunsch die Stück- und Materialliste als JSON. Zahlen immer mit Dezimalpunkt. Braucht keinen Bildschirm: zeichnet immer ohne Anzeige (Qt-Plattform „offscreen“), was QT_QPA_PLATFORM oder -platform auch sagen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Berichtsdruck</name>
    <message>
        <source>BahnenSchnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet.

Soll der Bericht stattdessen als PDF-Datei gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bericht als PDF-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht in der Datei „%1“ gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bericht konnte auf dem Drucker „%1“ nicht gedruckt werden.</source>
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
    <message>
        <source>Sie fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie darf nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie ist zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Lesen brach ab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Öffnen schlug fehl.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignedPhrases</name>
    <message>
        <source>mm</source>
        <comment>unit beside lengths in the cutting table and the report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grad</source>
        <comment>unit of the angle in the report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stück</source>
        <comment>unit of the gore count in the report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m³</source>
        <comment>unit of the volume in the report and the lift table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <comment>unit of the loads in the lift table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite am Kronen Ring</source>
        <comment>cutting row label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite am TopRand</source>
        <comment>cutting row label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahnen</source>
        <comment>gore table, head over the row labels</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <comment>gore table, head over the lengths</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <comment>gore table, head over the widths</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untere Bahnende</source>
        <comment>gore table, label of the rows at the lower end</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung für alle %1 mm vom unteren</source>
        <comment>gore table, first line</comment>
        <extracomment>%1 is the step distance in mm, with a blank where a plus sign would be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahnende gemessen.</source>
        <comment>gore table, second line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für jede der %1 Bahnen wird eine Stofffläche von</source>
        <comment>gore table</comment>
        <extracomment>%1 is the gore count as typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m  X  %2 m benötigt.</source>
        <comment>gore table</comment>
        <extracomment>%1 by %2 metres of fabric.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Angaben sind ohne Nahtzugabe !!</source>
        <comment>gore table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seile je nach Korbkonstruktion</source>
        <comment>gore table, first line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis zu 25 cm kürzen !</source>
        <comment>gore table, second line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blatt%1</source>
        <comment>report page header</comment>
        <extracomment>%1 is the page number, with a blank where a plus sign would be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel Alpha</source>
        <comment>report parameter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnungs-Radius</source>
        <comment>report parameter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius der Kugel</source>
        <comment>report parameter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Radius</source>
        <comment>report parameter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahnen</source>
        <comment>report parameter: the gore count</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen</source>
        <comment>report parameter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BallonRadius</source>
        <comment>report parameter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <comment>report parameter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KorbSeillänge</source>
        <comment>report parameter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max.Bahnlänge</source>
        <comment>report parameter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahnen</source>
        <comment>report, banner over the cutting table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <comment>report, head over the lengths</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <comment>report, head over the widths</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unteres BahnenEnde</source>
        <comment>report, label of the rows at the lower end</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung für alle %1 mm vom unteren Bahnende gemessen.</source>
        <comment>report</comment>
        <extracomment>%1 is the step distance in mm, with a blank where a plus sign would be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für jede der %1 Bahnen wird eine Stofffläche von</source>
        <comment>report</comment>
        <extracomment>%1 is the gore count as typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m  X  %2 m benötigt.</source>
        <comment>report</comment>
        <extracomment>%1 by %2 metres of fabric.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für alle Bahnen (ohne TOP) werden %1 m² Stoff benötigt.</source>
        <comment>report</comment>
        <extracomment>%1 is the fabric for all gores in square metres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seile je nach Korbkonstruktion bis zu 25 cm kürzen !</source>
        <comment>report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gesamte Oberfläche des Ballons beträgt %1 m²</source>
        <comment>report</comment>
        <extracomment>%1 is the surface area in square metres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und bei 60gr/m³ wiegt die Hülle %1 Kg</source>
        <comment>report</comment>
        <extracomment>%1 is the envelope&apos;s weight in kilograms at 60 g per square metre.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Angaben sind ohne Nahtzugabe !!</source>
        <comment>report</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toprand</source>
        <comment>gore drawing caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stoffbreite = %1 m.</source>
        <comment>gore drawing caption</comment>
        <extracomment>%1 is the widest gore width in metres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maße ohne Nahtzugabe</source>
        <comment>gore drawing caption</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Volumen von %1 m³</source>
        <comment>lift result</comment>
        <extracomment>%1 is the envelope volume in cubic metres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hält ein Gewicht von %1 kg</source>
        <comment>lift result</comment>
        <extracomment>%1 is the load in kilograms.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in der Schwebe</source>
        <comment>lift result</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht</source>
        <comment>lift table, head over the loads</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumen</source>
        <comment>lift table, head over the volumes</comment>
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
        <extracomment>Appends each key to the design&apos;s name: Entwurf „a.ballon“, „gores“.</extracomment>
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
    <message>
        <source>Die Datei %1 lässt sich nicht öffnen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Sie ist mit mehr als %2 Bytes viel zu groß.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung: %1: Den Schlüssel %2 kennt das Programm nicht; er bleibt unbeachtet. Gemeint ist vielleicht %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Angaben im Entwurf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Entwurf %1 wurde geöffnet. Diese Schlüssel darin kennt das Programm aber nicht; sie bleiben unbeachtet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, gemeint ist vielleicht %2</source>
        <extracomment>An unknown key and the known key nearest to it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Entwurfsdialoge</name>
    <message>
        <source>Entwurf öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ballonschnitt-Entwurf (*.ballon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf.ballon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf nicht geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf nicht gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ballonschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen am Entwurf speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Entwurf „%1“ wurde seit dem letzten Speichern geändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der neue Entwurf wurde noch nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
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
    <message>
        <source>Der Zuschnitt wurde abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Ein Schnittmuster hat höchstens %3 Bahnen, nicht „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit %1 mm im Feld „%2“ läge der Toprand nicht über der Öffnung (Feld „%3“); dazwischen lässt sich die Form nicht schneiden. Bitte einen kleineren Top- oder Öffnungsradius wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit dem Topradius %1 mm läge der Toprand nicht über der Öffnung; dazwischen lässt sich die Form nicht schneiden. Bitte einen kleineren Top- oder Öffnungsradius wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Öffnung</source>
        <extracomment>Fills %1 of &quot;… ist mit 300 mm Radius weiter als die Form …&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Toprand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist mit %2 mm Radius (Feld „%3“) weiter als das eigene Profil, das höchstens %4 mm Radius hat. Bitte einen kleineren Wert im Feld „%3“ wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist mit %2 mm Radius weiter als das eigene Profil, das höchstens %3 mm Radius hat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist mit %2 mm Radius (Feld „%3“) weiter als die Form, die mit dem Wert im Feld „%4“ höchstens %5 mm Radius hat. Bitte eine größere Form oder einen kleineren Wert im Feld „%3“ wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist mit %2 mm Radius weiter als die Form, die so höchstens %3 mm Radius hat. Bitte eine größere Form oder einen kleineren Radius wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei der Außentemperatur im Feld „%1“ siedet Wasser schon unter dem Luftdruck der Starthöhe (Feld „%2“): Die Luft kann dort höchstens %3 % Feuchte haben, bei mehr wäre ihr Dampfdruck so hoch wie der ganze Luftdruck. %4 % im Feld „%5“ sind daher nicht möglich; bitte eine kleinere Luftfeuchte oder eine niedrigere Außentemperatur wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bei dieser Außentemperatur siedet Wasser schon unter dem Luftdruck der Starthöhe: Die Luft kann dort höchstens %1 % Feuchte haben, bei mehr wäre ihr Dampfdruck so hoch wie der ganze Luftdruck. %2 % Luftfeuchte sind daher nicht möglich; bitte eine kleinere Luftfeuchte oder eine niedrigere Außentemperatur wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The option or design key of the gore count, then why nothing is laid out.
----------
The options or design keys the values came from, then why they do not fit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bahnen zu je %2 Stücken ergeben %3 Stücke auf der Rolle von %4 mm Breite; gelegt werden höchstens %5 Stücke. Bitte weniger Bahnen, breiteres Material oder schmalere Zugaben wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bahnen zu je %2 Stücken ergeben %3 Stücke auf Bogen von %4 × %5 mm; gelegt werden höchstens %6 Stücke. Bitte weniger Bahnen, größere Bogen oder schmalere Zugaben wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu viele Stücke für den Zuschnitt: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fenster</name>
    <message>
        <source>Winkel  Alpha Grad</source>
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
        <source>Volumen       [ m³]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius Ballon [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe  [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korbseillänge [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Bahnlänge [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Modell Ballone nach Telm (1985)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Empfohlene            Ballonparameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Schnittmuster                berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Programm zur Berechnung der Hüllenfläche            </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>              nach den Formeln von Telm                    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Umsetzung: Projekt Ballonschnitt, Lizenz GPL-3.0+   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Kontakt: Hinweise an das Projekt Ballonschnitt      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               Empfohlene Ballonparameter   (nach Telm)       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   -----------------------------------------------------------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Vol.   Höhe   Seile  Bahnen  alpha    r      R   TopRadius </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     19,4   4266    872     12      35    500   1425    250    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     29,6   4908   1002     16      35    575   1639    288    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     39,4   5398   1104     16      35    633   1803    316    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     39,6   4810    747     20      42    500   1750    400    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     58,8   5532    859     20      42    575   2013    460    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     76,2   6002    897     24      44    623   2300    378    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnitt - Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> EINGABE der PARAMETER    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ergebnisse    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahnen berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auftrieb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf &amp;öffnen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf speichern &amp;unter…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schnittmuster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittmuster &amp;anzeigen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über Ballonschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BahnenSchnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Fläche [m²] ohne Top und ohne Naht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungs      Schritte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       m2 Oberfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Liste   &amp;DRUCKEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittmuster anzeigen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Temperaturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Innen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu   Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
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
    <message>
        <source>Zeile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Profil hat keinen Punkt, es braucht mindestens %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Profil hat nur einen Punkt, es braucht mindestens %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Strecke ab %1 zum nächsten Punkt kreuzt die Strecke ab %2; ein Meridian darf sich nicht selbst kreuzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Strecke ab %1 zum nächsten Punkt berührt die Strecke ab %2; ein Meridian darf sich nicht selbst berühren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Strecke ab %1 zum nächsten Punkt liegt auf der Strecke ab %2; ein Meridian darf nicht über sich selbst zurücklaufen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Strecke ab %1 zum nächsten Punkt trifft die Linie, mit der die Krone das Profil ab %2 waagrecht zur Achse schließt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwischen %1 und %2 schwingt die geglättete Linie bis an die Achse; ein Punkt mehr dazwischen oder ein größerer Radius hält sie davon fern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The profile&apos;s source, then the problem of one of its lines: --profile „a.csv“, Zeile 3: …</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The profile&apos;s source, then a problem of the whole profile.</extracomment>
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
    <name>Musterseiten</name>
    <message>
        <source>Rolle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kachelplan, Spalten %1–%2, Zeilen %3–%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm – nachmessen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittmuster 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Über Ballonschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ballonschnitt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnet die Hülle eines Modell-Heißluftballons nach den Formeln von Telm: Schnitttabelle, Zeichnung, Fläche, Bericht und Auftrieb. Das Fenster „Schnittmuster“ (Strg+M) zeigt die Bahn in Originalgröße mit Nahtzugaben und Stücken, druckt sie gekachelt 1:1 und exportiert sie als PDF, SVG oder DXF, wie ballonschnitt-muster auf der Kommandozeile.

Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Ohne jede Gewährleistung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATEI.ballon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf, der gleich geöffnet wird</source>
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
    <name>Schnittmusterfenster</name>
    <message>
        <source>Rolle %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittmuster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahn</source>
        <extracomment>The title of the form&apos;s group of the gore&apos;s settings (allowances, steps, tip).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papier für den 1:1-Druck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien</source>
        <extracomment>The title of the form&apos;s group of settings for the written files (corners, DXF unit).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auftrieb</source>
        <extracomment>The title of the form&apos;s group of the lift&apos;s settings (temperatures, altitude).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Zuschnitt (Bahn am Stück)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seidenpapier, Bogen 500 × 750 mm, 20 g/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripstop-Nylon, Rolle 1500 mm, 40 g/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nylon beschichtet, Rolle 1500 mm, 60 g/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigener Bogen B × H</source>
        <extracomment>A sheet whose width (B) and height (H) the user types.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Rolle B</source>
        <extracomment>A roll whose width (B) the user types.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittmuster</source>
        <comment>tab</comment>
        <extracomment>The preview tab of the flat gore.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ballon</source>
        <extracomment>The preview tab of the envelope seen from the side.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnitt</source>
        <extracomment>The preview tab of the pieces laid out on the material.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle</source>
        <extracomment>The preview tab of the shape&apos;s table of widths.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Tabelle des Entwurfs steht im Fenster der Bahn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;inpassen</source>
        <extracomment>The button that zooms the preview to show the whole drawing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die ganze Zeichnung (Strg+0). Vergrößern mit Strg++, verkleinern mit Strg+-, verschieben durch Ziehen mit der Maus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeiger: x %1 mm, y %2 mm</source>
        <extracomment>Where the mouse pointer stands on the preview, in millimetres.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnitt wird gelegt …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veraltet: Vorschau und Zahlen gelten für die letzten brauchbaren Einstellungen, nicht für die rot markierten Felder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entwurf: %1</source>
        <extracomment>Above the previews: the design the window draws, %1 its five inputs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 &amp;drucken…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exportieren…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erst das rot markierte Feld berichtigen: %1</source>
        <extracomment>Tooltip of print and export while a field is red; %1 says what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt noch kein Schnittmuster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt noch kein Schnittmuster zum Exportieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt noch kein Schnittmuster zum Drucken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1-Druck: %1 Seite %2</source>
        <extracomment>The pages of the tiled print at full size: %1 their number, %2 the paper.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1-Druck: %1 Seiten %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1-Druck auf %1: Seiten werden gezählt, sobald der Zuschnitt steht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1-Druck auf %1: keine Seitenzahl, der Zuschnitt ist nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1-Druck auf %1: Zuschnitt abgebrochen, die Seiten werden beim Exportieren gezählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 drucken</source>
        <extracomment>The title of the print dialog, its question, progress and messages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Druck hat %1. Trotzdem drucken?</source>
        <extracomment>%1 is the print&apos;s size: &quot;219 Seiten, etwa 3 MB&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Seiten gehen an den Drucker …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Papierformat „%1“ kann nicht gekachelt werden. Bitte A4, A3, A2, A1, A0 oder Letter wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittmuster</source>
        <comment>print job</comment>
        <extracomment>The print job&apos;s name in the printer&apos;s queue.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Druck hat nur %1 Seiten; die gewählten Seiten %2 bis %3 gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Druck wurde abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Drucker „%1“ nimmt den Auftrag nicht an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren</source>
        <extracomment>The title of the export&apos;s dialogs, its question, progress and messages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittmuster exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schnittmuster.pdf</source>
        <extracomment>The file name the export&apos;s dialog suggests; it keeps the ending .pdf.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF, gekachelt (*.pdf);;SVG (*.svg);;DXF (*.dxf)</source>
        <extracomment>The export&apos;s file types; the parts in brackets and the &quot;;;&quot; between them stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das PDF wird sehr groß: %1. Trotzdem exportieren?</source>
        <extracomment>%1 is the PDF&apos;s size: &quot;19.051 Seiten, etwa 38 MB&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Schnittmuster wird geschrieben …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ hat keine bekannte Endung: .pdf, .svg oder .dxf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>The design line when the pattern refuses one of the design&apos;s own inputs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Schnittmuster hat höchstens %2 Bahnen, dieser Entwurf hat %1.</source>
        <extracomment>The geometry window takes more gores than a pattern may have.</extracomment>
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
