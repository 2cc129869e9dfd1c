<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Unerwartetes Argument „%1“: jede Angabe braucht ihre Option.</source>
        <translation>Unexpected argument “%1”: every value needs its option.</translation>
    </message>
    <message>
        <source>Die Option %1 erwartet eine Zahl mit Dezimalpunkt, nicht „%2“.</source>
        <translation>The option %1 expects a number with a decimal point, not “%2”.</translation>
    </message>
    <message>
        <source>%1: Die Zahl „%2“ ist zu groß.</source>
        <translation>%1: The number “%2” is too large.</translation>
    </message>
    <message>
        <source>Die Option --sheet erwartet Breite x Höhe in mm mit Dezimalpunkt, zum Beispiel 500x750, nicht „%1“.</source>
        <translation>The option --sheet expects width x height in mm with a decimal point, for example 500x750, not “%1”.</translation>
    </message>
    <message>
        <source>roll:B (Breite in mm)</source>
        <extracomment>The last choice of --paper in an error message; &quot;roll:&quot; is typed as it is.</extracomment>
        <translation>roll:W (width in mm)</translation>
    </message>
    <message>
        <source>Die Option %1 erwartet %2, nicht „%3“.</source>
        <translation>The option %1 expects %2, not “%3”.</translation>
    </message>
    <message>
        <source>Die Optionen --sheet und --roll schließen einander aus.</source>
        <translation>The options --sheet and --roll exclude each other.</translation>
    </message>
    <message>
        <source>Die Optionen --volume, --height und --diameter schließen einander aus: die natürliche Form hat eine Größe.</source>
        <translation>The options --volume, --height and --diameter exclude each other: the natural shape has one size.</translation>
    </message>
    <message>
        <source>Die Form profile braucht die Profildatei: --profile DATEI angeben.</source>
        <translation>The shape profile needs the profile file: give --profile FILE.</translation>
    </message>
    <message>
        <source>--profile: Die Datei „%1“ ist für ein Profil viel zu groß.</source>
        <translation>--profile: The file “%1” is far too large for a profile.</translation>
    </message>
    <message>
        <source>--design: %1</source>
        <extracomment>The option, then the design file&apos;s own message.</extracomment>
        <translation>--design: %1</translation>
    </message>
    <message>
        <source>%1: Der Wert %2 ist nicht erlaubt: %3.</source>
        <translation>%1: The value %2 is not allowed: %3.</translation>
    </message>
    <message>
        <source>Das Dateiformat von --plan „%1“ ist unbekannt: die Endung .svg oder .dxf verwenden.</source>
        <translation>The file format of --plan “%1” is unknown: use the ending .svg or .dxf.</translation>
    </message>
    <message>
        <source>Die Option --format erwartet pdf, svg oder dxf, nicht „%1“.</source>
        <translation>The option --format expects pdf, svg or dxf, not “%1”.</translation>
    </message>
    <message>
        <source>Die Option -o erwartet einen Dateinamen.</source>
        <translation>The option -o expects a file name.</translation>
    </message>
    <message>
        <source>Nichts zu tun: -o DATEI für eine Datei oder --summary für die Stückliste angeben.</source>
        <translation>Nothing to do: give -o FILE for a file or --summary for the panel list.</translation>
    </message>
    <message>
        <source>-o - und --summary schreiben beide auf die Standardausgabe: nur eines von beiden angeben.</source>
        <translation>-o - and --summary both write to standard output: give only one of them.</translation>
    </message>
    <message>
        <source>-o - schreibt auf die Standardausgabe und hat keine Endung: das Dateiformat mit --format pdf, svg oder dxf angeben.</source>
        <translation>-o - writes to standard output and has no ending: give the file format with --format pdf, svg or dxf.</translation>
    </message>
    <message>
        <source>Das Dateiformat von -o „%1“ ist unbekannt: die Endung .pdf, .svg oder .dxf verwenden oder --format angeben.</source>
        <translation>The file format of -o “%1” is unknown: use the ending .pdf, .svg or .dxf or give --format.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Entwurfsdatei (.ballon) mit Entwurf und Einstellungen; weitere Optionen gehen ihr vor.</source>
        <translation>Design file (.ballon) with design and settings; further options take precedence over it.</translation>
    </message>
    <message>
        <source>GRAD</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>Kegelwinkel Alpha in Grad (Vorgabe 44).</source>
        <translation>Cone angle alpha in degrees (default 44).</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>Öffnungsradius r in mm (Vorgabe 623; bei anderen Formen 300, 0 bis 10000).</source>
        <translation>Mouth radius r in mm (default 623; for other shapes 300, 0 to 10000).</translation>
    </message>
    <message>
        <source>Kugelradius R in mm (Vorgabe 2300; für --shape sphere 1500, 50 bis 10000).</source>
        <translation>Sphere radius R in mm (default 2300; for --shape sphere 1500, 50 to 10000).</translation>
    </message>
    <message>
        <source>Topradius E in mm (Vorgabe 378; bei anderen Formen 0, 0 bis 10000).</source>
        <translation>Top radius E in mm (default 378; for other shapes 0, 0 to 10000).</translation>
    </message>
    <message>
        <source>ANZAHL</source>
        <translation>COUNT</translation>
    </message>
    <message>
        <source>Anzahl der Bahnen N (Vorgabe 12; bei anderen Formen ganze Zahl von 1 bis 999).</source>
        <translation>Number of gores N (default 12; for other shapes a whole number from 1 to 999).</translation>
    </message>
    <message>
        <source>Eigenes Profil: je Zeile Radius und Höhe in mm, von der Öffnung aufwärts; setzt --shape profile.</source>
        <translation>Own profile: on each line radius and height in mm, from the mouth upwards; sets --shape profile.</translation>
    </message>
    <message>
        <source>Zugabe an allen vier Rändern; setzt --seam-left, --seam-right, --seam-bottom und --seam-top.</source>
        <translation>Allowance on all four edges; sets --seam-left, --seam-right, --seam-bottom and --seam-top.</translation>
    </message>
    <message>
        <source>Bahn ohne Spitze: endet am Toprand, für eine eigene Kappe.</source>
        <translation>Gore without tip: ends at the top edge, for a cap of its own.</translation>
    </message>
    <message>
        <source>BxH</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Material in Bogen von B x H mm, zum Beispiel 500x750 (Seidenpapier); setzt --material sheet, --sheet-width und --sheet-height.</source>
        <translation>Material in sheets of W x H mm, for example 500x750 (tissue paper); sets --material sheet, --sheet-width and --sheet-height.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Material von der Rolle, B mm breit, zum Beispiel 1500; setzt --material roll und --roll-width.</source>
        <translation>Material from a roll W mm wide, for example 1500; sets --material roll and --roll-width.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Dateiformat pdf, svg oder dxf; sonst nach der Endung der Datei.</source>
        <translation>File format pdf, svg or dxf; otherwise from the file&apos;s ending.</translation>
    </message>
    <message>
        <source>Stück- und Materialliste als JSON auf die Standardausgabe.</source>
        <translation>Panel and material list as JSON on standard output.</translation>
    </message>
    <message>
        <source>Zuschnittplan 1:1 als SVG oder DXF (nach der Endung): jedes Stück jeder Bahn auf Bogen oder Rolle gelegt; braucht --material sheet oder roll.</source>
        <translation>Full-size cutting plan as SVG or DXF (from the ending): every panel of every gore laid out on sheets or a roll; needs --material sheet or roll.</translation>
    </message>
    <message>
        <source>Keine Warnung vor einem PDF mit mehr als 1000 Seiten oder 100 MB.</source>
        <translation>No warning before a PDF of more than 1000 pages or 100 MB.</translation>
    </message>
    <message>
        <source>Die Datei, die geschrieben wird; „-“ für die Standardausgabe.</source>
        <translation>The file to write; “-” for standard output.</translation>
    </message>
    <message>
        <source>PAPIER</source>
        <extracomment>Placeholders for an option&apos;s value in --help are written in capitals.</extracomment>
        <translation>PAPER</translation>
    </message>
    <message>
        <source>ART</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>PROZENT</source>
        <translation>PERCENT</translation>
    </message>
    <message>
        <source> Auch roll:B für eine Rolle von B mm Breite.</source>
        <translation> Also roll:W for a roll W mm wide.</translation>
    </message>
    <message>
        <source>--plan: Ohne Material gibt es nichts zuzuschneiden: --material sheet oder roll angeben.</source>
        <translation>--plan: Without material there is nothing to cut: give --material sheet or roll.</translation>
    </message>
    <message>
        <source>Warnung: Das PDF wird sehr groß: %1.</source>
        <translation>Warning: The PDF becomes very large: %1.</translation>
    </message>
    <message>
        <source>Standardausgabe</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>--profile „%1“</source>
        <translation>--profile “%1”</translation>
    </message>
    <message>
        <source>--profile: Die Datei „%1“ lässt sich nicht öffnen: %2</source>
        <translation>--profile: The file “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1: Der Ordner für „%2“ fehlt. Es wurde keine Datei geschrieben.</source>
        <translation>%1: The folder for “%2” is missing. No file was written.</translation>
    </message>
    <message>
        <source>%1: „%2“ ist ein Ordner. Es wurde keine Datei geschrieben.</source>
        <translation>%1: “%2” is a folder. No file was written.</translation>
    </message>
    <message>
        <source>%1 und %2 nennen dieselbe Datei „%3“. Es wurde keine Datei geschrieben.</source>
        <extracomment>Two outputs of one run name the same file; the second would overwrite the first.</extracomment>
        <translation>%1 and %2 name the same file “%3”. No file was written.</translation>
    </message>
    <message>
        <source>%1: „%2“ ist die Datei, aus der %3 liest, und würde überschrieben. Es wurde keine Datei geschrieben.</source>
        <extracomment>An output would overwrite the design file or profile the run reads.</extracomment>
        <translation>%1: “%2” is the file %3 reads from, and would be overwritten. No file was written.</translation>
    </message>
    <message>
        <source> Schon geschrieben ist „%1“ (%2).</source>
        <translation> Already written: “%1” (%2).</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt die Version des Programms an.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>Schreibt das Schnittmuster einer Ballonbahn in Originalgröße (1:1, mm) als gekacheltes PDF, SVG oder DXF und auf Wunsch die Stück- und Materialliste als JSON. Zahlen immer mit Dezimalpunkt. Braucht keinen Bildschirm: zeichnet immer ohne Anzeige (Qt-Plattform „offscreen“), was QT_QPA_PLATFORM oder -platform auch sagen.</source>
        <translation>Writes the full-size pattern of one balloon gore (1:1, mm) as a tiled PDF, SVG or DXF, and on request the panel and material list as JSON. Numbers always with a decimal point. Needs no display: always draws without one (Qt platform “offscreen”), whatever QT_QPA_PLATFORM or -platform say.</translation>
    </message>
    <message>
        <source>Nur die rechte Hälfte, geteilt wie die ganze Bahn: Stücke über der Mitte im Stoffbruch, die übrigen 2× spiegelbildlich; Zuschnitt und Material wie die ganze Bahn.</source>
        <translation>Only the right half, split as the whole gore: panels across the centre on the fold, the others 2× mirrored; layout and material as for the whole gore.</translation>
    </message>
    <message>
        <source>Die Option --fabric erwartet NAME=#RRGGBB oder NAME=#RRGGBB:G mit dem Flächengewicht G in g/m², zum Beispiel Rot=#C00000:40, nicht „%1“.</source>
        <translation>The option --fabric expects NAME=#RRGGBB or NAME=#RRGGBB:G with the area weight G in g/m², for example Red=#C00000:40, not “%1”.</translation>
    </message>
    <message>
        <source>NAME=#RRGGBB[:G]</source>
        <translation>NAME=#RRGGBB[:G]</translation>
    </message>
    <message>
        <source>Ein Stoff des Farbplans mit Name, Farbe und Flächengewicht in g/m² (Vorgabe --mass-per-m2); mehrmals für bis zu 16 Stoffe, in ihrer Reihenfolge.</source>
        <translation>A fabric of the colour plan with name, colour and area weight in g/m² (default --mass-per-m2); repeat for up to 16 fabrics, in their order.</translation>
    </message>
    <message>
        <source>%1 Zugeschnitten wird nach dem Farbplan „%2“.</source>
        <extracomment>Why the painted plan (named by its source) no longer fits, then the pattern used instead, as --colour-plan names it.</extracomment>
        <translation>%1 The layout follows the colour plan “%2”.</translation>
    </message>
    <message>
        <source>--picture schreibt ein PNG-Bild: „%1“ braucht die Endung .png.</source>
        <translation>--picture writes a PNG image: “%1” needs the extension .png.</translation>
    </message>
    <message>
        <source>Die Option --view erwartet AZIMUT,HÖHE in Grad, die Höhe von -90 bis 90, zum Beispiel 30,15, nicht „%1“.</source>
        <translation>The option --view expects AZIMUTH,ELEVATION in degrees, the elevation from -90 to 90, for example 30,15, not “%1”.</translation>
    </message>
    <message>
        <source>Der Ballon in 3D als PNG-Bild, wie im Reiter „3D“ des Fensters; die Richtung gibt --view.</source>
        <translation>The balloon in 3D as a PNG image, as in the window’s tab “3D”; --view gives the direction.</translation>
    </message>
    <message>
        <source>AZIMUT,HÖHE</source>
        <translation>AZIMUTH,ELEVATION</translation>
    </message>
    <message>
        <source>Blickrichtung von --picture in Grad: Drehung um die Achse und Höhe über der Mitte (Vorgabe 20,15); bei 0,0 liegt eine Naht am rechten Rand.</source>
        <translation>Direction of view of --picture in degrees: turn about the axis and elevation above the middle (default 20,15); at 0,0 a seam lies on the right edge.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Mit mehreren Stoffen schreibt --plan nur den Zuschnittplan dieses Stoffs, mit den Ebenen eines Stoffs, wie ihn ein Schneideplotter braucht.</source>
        <translation>With several fabrics, --plan writes only this fabric’s cutting plan, with the layers of one fabric, as a cutting plotter needs it.</translation>
    </message>
    <message>
        <source>Die Option --plan-fabric wählt den Stoff des Zuschnittplans und braucht --plan DATEI.</source>
        <translation>The option --plan-fabric chooses the fabric of the cutting plan and needs --plan FILE.</translation>
    </message>
    <message>
        <source>--plan-fabric: Einen Stoff „%1“ gibt es nicht: Der Entwurf hat einen Stoff ohne Namen. Stoffe gibt --fabric NAME=#RRGGBB an.</source>
        <translation>--plan-fabric: There is no fabric “%1”: the design has one fabric without a name. Fabrics are given with --fabric NAME=#RRGGBB.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <extracomment>A fabric&apos;s name in a list of them, in the language&apos;s quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>--plan-fabric: Einen Stoff „%1“ gibt es nicht. Die Stoffe heißen %2.</source>
        <extracomment>%2 lists the fabrics&apos; names: „Rot“, „Weiß“.</extracomment>
        <translation>--plan-fabric: There is no fabric “%1”. The fabrics are named %2.</translation>
    </message>
</context>
<context>
    <name>Berichtsdruck</name>
    <message>
        <source>BahnenSchnitt</source>
        <translation>Gore cutting</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>No printer</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet.

Soll der Bericht stattdessen als PDF-Datei gespeichert werden?</source>
        <translation>No printer is set up.

Save the report as a PDF file instead?</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Bericht als PDF-Datei speichern</source>
        <translation>Save report as PDF file</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Suchen in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht in der Datei „%1“ gespeichert werden.</source>
        <translation>The report could not be saved in the file “%1”.</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>Der Bericht konnte auf dem Drucker „%1“ nicht gedruckt werden.</source>
        <translation>The report could not be printed on the printer “%1”.</translation>
    </message>
</context>
<context>
    <name>Dateien</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent auf dem Datenträger ist erschöpft.</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>Die Berechtigung zum Schreiben fehlt.</source>
        <translation>Permission to write is missing.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Der Ordner fehlt.</source>
        <translation>The folder is missing.</translation>
    </message>
    <message>
        <source>Dort liegt ein Ordner.</source>
        <translation>A folder is in the way.</translation>
    </message>
    <message>
        <source>Der Datenträger meldet einen Ein-/Ausgabefehler.</source>
        <translation>The disk reports an input/output error.</translation>
    </message>
    <message>
        <source>Der Empfänger hat die Verbindung geschlossen.</source>
        <translation>The receiver closed the connection.</translation>
    </message>
    <message>
        <source>Niemand nimmt dort Daten entgegen.</source>
        <translation>Nobody takes data there.</translation>
    </message>
    <message>
        <source>Die Datei würde zu groß für den Datenträger.</source>
        <translation>The file would become too large for the disk.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht anlegen.</source>
        <translation>The file cannot be created.</translation>
    </message>
    <message>
        <source>Das Schreiben schlug fehl.</source>
        <translation>Writing failed.</translation>
    </message>
    <message>
        <source>Die neue Datei ließ sich nicht fertigstellen.</source>
        <translation>The new file could not be completed.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht schreiben: %2</source>
        <translation>The file “%1” could not be written: %2</translation>
    </message>
    <message>
        <source> Eine Datei, die dort schon lag, bleibt unverändert.</source>
        <translation> A file that was already there stays unchanged.</translation>
    </message>
    <message>
        <source>Sie fehlt.</source>
        <translation>It is missing.</translation>
    </message>
    <message>
        <source>Sie darf nicht gelesen werden.</source>
        <translation>It may not be read.</translation>
    </message>
    <message>
        <source>Sie ist zu groß.</source>
        <translation>It is too large.</translation>
    </message>
    <message>
        <source>Das Lesen brach ab.</source>
        <translation>Reading broke off.</translation>
    </message>
    <message>
        <source>Das Öffnen schlug fehl.</source>
        <translation>Opening failed.</translation>
    </message>
</context>
<context>
    <name>DesignedPhrases</name>
    <message>
        <source>mm</source>
        <comment>unit beside lengths in the cutting table and the report</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>Grad</source>
        <comment>unit of the angle in the report</comment>
        <translation>deg.</translation>
    </message>
    <message>
        <source>Stück</source>
        <comment>unit of the gore count in the report</comment>
        <translation>pcs</translation>
    </message>
    <message>
        <source>m³</source>
        <comment>unit of the volume in the report and the lift table</comment>
        <translation>m³</translation>
    </message>
    <message>
        <source>kg</source>
        <comment>unit of the loads in the lift table</comment>
        <translation>kg</translation>
    </message>
    <message>
        <source>Breite am Kronen Ring</source>
        <comment>cutting row label</comment>
        <translation>Width at crown ring</translation>
    </message>
    <message>
        <source>Breite am TopRand</source>
        <comment>cutting row label</comment>
        <translation>Width at top edge</translation>
    </message>
    <message>
        <source>Bahnen</source>
        <comment>gore table, head over the row labels</comment>
        <translation>Gores</translation>
    </message>
    <message>
        <source>Länge</source>
        <comment>gore table, head over the lengths</comment>
        <translation>Length</translation>
    </message>
    <message>
        <source>Breite</source>
        <comment>gore table, head over the widths</comment>
        <translation>Width</translation>
    </message>
    <message>
        <source>Untere Bahnende</source>
        <comment>gore table, label of the rows at the lower end</comment>
        <translation>Lower gore end</translation>
    </message>
    <message>
        <source>Berechnung für alle %1 mm vom unteren</source>
        <comment>gore table, first line</comment>
        <extracomment>%1 is the step distance in mm, with a blank where a plus sign would be.</extracomment>
        <translation>Calculated every %1 mm, measured from the lower</translation>
    </message>
    <message>
        <source>Bahnende gemessen.</source>
        <comment>gore table, second line</comment>
        <translation>gore end.</translation>
    </message>
    <message>
        <source>Für jede der %1 Bahnen wird eine Stofffläche von</source>
        <comment>gore table</comment>
        <extracomment>%1 is the gore count as typed.</extracomment>
        <translation>For each of the %1 gores a fabric area of</translation>
    </message>
    <message>
        <source>%1 m  X  %2 m benötigt.</source>
        <comment>gore table</comment>
        <extracomment>%1 by %2 metres of fabric.</extracomment>
        <translation>%1 m  X  %2 m is needed.</translation>
    </message>
    <message>
        <source>Alle Angaben sind ohne Nahtzugabe !!</source>
        <comment>gore table</comment>
        <translation>All figures without seam allowance !!</translation>
    </message>
    <message>
        <source>Seile je nach Korbkonstruktion</source>
        <comment>gore table, first line</comment>
        <translation>Shorten the ropes by up to 25 cm</translation>
    </message>
    <message>
        <source>bis zu 25 cm kürzen !</source>
        <comment>gore table, second line</comment>
        <translation>as the basket is built !</translation>
    </message>
    <message>
        <source>Blatt%1</source>
        <comment>report page header</comment>
        <extracomment>%1 is the page number, with a blank where a plus sign would be.</extracomment>
        <translation>Page%1</translation>
    </message>
    <message>
        <source>Winkel Alpha</source>
        <comment>report parameter</comment>
        <translation>Angle alpha</translation>
    </message>
    <message>
        <source>Öffnungs-Radius</source>
        <comment>report parameter</comment>
        <translation>Mouth radius</translation>
    </message>
    <message>
        <source>Radius der Kugel</source>
        <comment>report parameter</comment>
        <translation>Sphere radius</translation>
    </message>
    <message>
        <source>Top Radius</source>
        <comment>report parameter</comment>
        <translation>Top radius</translation>
    </message>
    <message>
        <source>Bahnen</source>
        <comment>report parameter: the gore count</comment>
        <translation>Gores</translation>
    </message>
    <message>
        <source>Volumen</source>
        <comment>report parameter</comment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>BallonRadius</source>
        <comment>report parameter</comment>
        <translation>BalloonRadius</translation>
    </message>
    <message>
        <source>Höhe</source>
        <comment>report parameter</comment>
        <translation>Height</translation>
    </message>
    <message>
        <source>KorbSeillänge</source>
        <comment>report parameter</comment>
        <translation>RopeLength</translation>
    </message>
    <message>
        <source>max.Bahnlänge</source>
        <comment>report parameter</comment>
        <translation>max.GoreLength</translation>
    </message>
    <message>
        <source>Bahnen</source>
        <comment>report, banner over the cutting table</comment>
        <translation>Gores</translation>
    </message>
    <message>
        <source>Länge</source>
        <comment>report, head over the lengths</comment>
        <translation>Length</translation>
    </message>
    <message>
        <source>Breite</source>
        <comment>report, head over the widths</comment>
        <translation>Width</translation>
    </message>
    <message>
        <source>Unteres BahnenEnde</source>
        <comment>report, label of the rows at the lower end</comment>
        <translation>Lower gore end</translation>
    </message>
    <message>
        <source>Berechnung für alle %1 mm vom unteren Bahnende gemessen.</source>
        <comment>report</comment>
        <extracomment>%1 is the step distance in mm, with a blank where a plus sign would be.</extracomment>
        <translation>Calculated every %1 mm, measured from the lower gore end.</translation>
    </message>
    <message>
        <source>Für jede der %1 Bahnen wird eine Stofffläche von</source>
        <comment>report</comment>
        <extracomment>%1 is the gore count as typed.</extracomment>
        <translation>For each of the %1 gores a fabric area of</translation>
    </message>
    <message>
        <source>%1 m  X  %2 m benötigt.</source>
        <comment>report</comment>
        <extracomment>%1 by %2 metres of fabric.</extracomment>
        <translation>%1 m  X  %2 m is needed.</translation>
    </message>
    <message>
        <source>Für alle Bahnen (ohne TOP) werden %1 m² Stoff benötigt.</source>
        <comment>report</comment>
        <extracomment>%1 is the fabric for all gores in square metres.</extracomment>
        <translation>All gores (without TOP) need %1 m² of fabric.</translation>
    </message>
    <message>
        <source>Seile je nach Korbkonstruktion bis zu 25 cm kürzen !</source>
        <comment>report</comment>
        <translation>Shorten the ropes by up to 25 cm as the basket is built !</translation>
    </message>
    <message>
        <source>Die gesamte Oberfläche des Ballons beträgt %1 m²</source>
        <comment>report</comment>
        <extracomment>%1 is the surface area in square metres.</extracomment>
        <translation>The total surface area of the balloon is %1 m²</translation>
    </message>
    <message>
        <source>und bei 60gr/m³ wiegt die Hülle %1 Kg</source>
        <comment>report</comment>
        <extracomment>%1 is the envelope&apos;s weight in kilograms at 60 g per square metre.</extracomment>
        <translation>and at 60 g/m² the envelope weighs %1 kg</translation>
    </message>
    <message>
        <source>Alle Angaben sind ohne Nahtzugabe !!</source>
        <comment>report</comment>
        <translation>All figures without seam allowance !!</translation>
    </message>
    <message>
        <source>Toprand</source>
        <comment>gore drawing caption</comment>
        <translation>Top edge</translation>
    </message>
    <message>
        <source>Stoffbreite = %1 m.</source>
        <comment>gore drawing caption</comment>
        <extracomment>%1 is the widest gore width in metres.</extracomment>
        <translation>Width = %1 m.</translation>
    </message>
    <message>
        <source>Maße ohne Nahtzugabe</source>
        <comment>gore drawing caption</comment>
        <translation>Sizes without seam allowance</translation>
    </message>
    <message>
        <source>Das Volumen von %1 m³</source>
        <comment>lift result</comment>
        <extracomment>%1 is the envelope volume in cubic metres.</extracomment>
        <translation>The volume of %1 m³</translation>
    </message>
    <message>
        <source>hält ein Gewicht von %1 kg</source>
        <comment>lift result</comment>
        <extracomment>%1 is the load in kilograms.</extracomment>
        <translation>holds a weight of %1 kg</translation>
    </message>
    <message>
        <source>in der Schwebe</source>
        <comment>lift result</comment>
        <translation>in balance</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <comment>lift table, head over the loads</comment>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Volumen</source>
        <comment>lift table, head over the volumes</comment>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>Einstellungen</name>
    <message>
        <source>Schritte</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Zugabe links [mm]</source>
        <translation>Allowance left [mm]</translation>
    </message>
    <message>
        <source>Zugabe rechts [mm]</source>
        <translation>Allowance right [mm]</translation>
    </message>
    <message>
        <source>Zugabe unten [mm]</source>
        <translation>Allowance bottom [mm]</translation>
    </message>
    <message>
        <source>Zugabe oben [mm]</source>
        <translation>Allowance top [mm]</translation>
    </message>
    <message>
        <source>mit Spitze</source>
        <translation>with tip</translation>
    </message>
    <message>
        <source>halbe Bahn (Stoffbruch)</source>
        <translation>half gore (fold)</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Bogenbreite [mm]</source>
        <translation>Sheet width [mm]</translation>
    </message>
    <message>
        <source>Bogenhöhe [mm]</source>
        <translation>Sheet height [mm]</translation>
    </message>
    <message>
        <source>Rollenbreite [mm]</source>
        <translation>Roll width [mm]</translation>
    </message>
    <message>
        <source>Überlappung [mm]</source>
        <translation>Overlap [mm]</translation>
    </message>
    <message>
        <source>Flächengewicht [g/m²]</source>
        <translation>Area weight [g/m²]</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Papierrolle Breite [mm]</source>
        <translation>Paper roll width [mm]</translation>
    </message>
    <message>
        <source>Rand [mm]</source>
        <translation>Margin [mm]</translation>
    </message>
    <message>
        <source>Überlappung der Seiten [mm]</source>
        <translation>Overlap of pages [mm]</translation>
    </message>
    <message>
        <source>Ecken</source>
        <extracomment>How the allowance&apos;s outline goes round a corner.</extracomment>
        <translation>Corners</translation>
    </message>
    <message>
        <source>DXF-Einheit</source>
        <translation>DXF unit</translation>
    </message>
    <message>
        <source>Außen [°C]</source>
        <translation>Outside [°C]</translation>
    </message>
    <message>
        <source>Innen [°C]</source>
        <translation>Inside [°C]</translation>
    </message>
    <message>
        <source>Volumen [m³]</source>
        <translation>Volume [m³]</translation>
    </message>
    <message>
        <source>Höhe [mm]</source>
        <translation>Height [mm]</translation>
    </message>
    <message>
        <source>Größter Durchmesser [mm]</source>
        <translation>Greatest diameter [mm]</translation>
    </message>
    <message>
        <source>Eigenes Profil</source>
        <translation>Own profile</translation>
    </message>
    <message>
        <source>Starthöhe [m]</source>
        <translation>Launch altitude [m]</translation>
    </message>
    <message>
        <source>Luftfeuchte [%]</source>
        <translation>Humidity [%]</translation>
    </message>
    <message>
        <source>Abstand zwischen Stücken [mm]</source>
        <translation>Gap between panels [mm]</translation>
    </message>
    <message>
        <source>Webkante [mm]</source>
        <translation>Selvedge [mm]</translation>
    </message>
    <message>
        <source>Drehen</source>
        <extracomment>Whether the layout may turn pieces.</extracomment>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Größe nach</source>
        <translation>Size by</translation>
    </message>
    <message>
        <source>Kugelradius R [mm]</source>
        <translation>Sphere radius R [mm]</translation>
    </message>
    <message>
        <source>Öffnungsradius r [mm]</source>
        <translation>Mouth radius r [mm]</translation>
    </message>
    <message>
        <source>Topradius E [mm]</source>
        <translation>Top radius E [mm]</translation>
    </message>
    <message>
        <source>Bahnen</source>
        <translation>Gores</translation>
    </message>
    <message>
        <source>keins</source>
        <extracomment>No material chosen: each gore is one piece.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>Bogen</source>
        <extracomment>Material in separate sheets (such as tissue paper).</extracomment>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Rolle</source>
        <extracomment>Material from a roll; also the paper kind of a plotter roll.</extracomment>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Gehrung</source>
        <extracomment>Corner style: mitred.</extracomment>
        <translation>Mitre</translation>
    </message>
    <message>
        <source>abgeschrägt</source>
        <extracomment>Corner style: cut off square.</extracomment>
        <translation>Bevel</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>Zoll</source>
        <extracomment>The inch as the unit of DXF files.</extracomment>
        <translation>inch</translation>
    </message>
    <message>
        <source>nach Material</source>
        <translation>as the material</translation>
    </message>
    <message>
        <source>nur 180°</source>
        <translation>only 180°</translation>
    </message>
    <message>
        <source>auch 90°</source>
        <translation>also 90°</translation>
    </message>
    <message>
        <source>Entwurf (Kegel und Kugel)</source>
        <translation>Design (cone and sphere)</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Natürliche Form</source>
        <translation>Natural shape</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>no number</translation>
    </message>
    <message>
        <source>nicht verwendbar</source>
        <translation>not usable</translation>
    </message>
    <message>
        <source>keine der möglichen Angaben</source>
        <translation>none of the possible values</translation>
    </message>
    <message>
        <source>ganze Zahl von %1 bis %2</source>
        <translation>whole number from %1 to %2</translation>
    </message>
    <message>
        <source>darf nicht negativ sein</source>
        <translation>must not be negative</translation>
    </message>
    <message>
        <source>mindestens %1</source>
        <translation>at least %1</translation>
    </message>
    <message>
        <source>höchstens %1</source>
        <translation>at most %1</translation>
    </message>
    <message>
        <source>zu breit: zwischen den Webkanten passt kein Stück mit Zugaben und Überlappung</source>
        <translation>too wide: no panel with allowances and overlap fits between the selvedges</translation>
    </message>
    <message>
        <source>zu klein für ein Stück mit Zugaben und Überlappung</source>
        <translation>too small for a panel with allowances and overlap</translation>
    </message>
    <message>
        <source>„%1“ %2: %3.</source>
        <translation>“%1” %2: %3.</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <extracomment>A range: lower bound to upper bound with its unit.</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1: %2 (Vorgabe %3).</source>
        <translation>%1: %2 (default %3).</translation>
    </message>
    <message>
        <source>%1, %2 (Vorgabe %3).</source>
        <translation>%1, %2 (default %3).</translation>
    </message>
    <message>
        <source>Farbplan</source>
        <extracomment>How the fabrics are spread over the panels before any is painted by hand.</extracomment>
        <translation>Colour plan</translation>
    </message>
    <message>
        <source>Stoffe</source>
        <translation>Fabrics</translation>
    </message>
    <message>
        <source>Farbplan von Hand</source>
        <translation>Colour plan by hand</translation>
    </message>
    <message>
        <source>ein Stoff</source>
        <translation>one fabric</translation>
    </message>
    <message>
        <source>Bahnen im Wechsel</source>
        <translation>gores in turn</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>rings</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>checker</translation>
    </message>
    <message>
        <source>diagonal</source>
        <translation>diagonal</translation>
    </message>
</context>
<context>
    <name>Entwurfsdateien</name>
    <message>
        <source>„%1“</source>
        <extracomment>A file name or key in German quotation marks.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>, sondern der Text %1</source>
        <translation>, but the text %1</translation>
    </message>
    <message>
        <source>Entwurf %1</source>
        <translation>Design %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <extracomment>Appends each key to the design&apos;s name: Entwurf „a.ballon“, „gores“.</extracomment>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Sie ist mit %2 Bytes viel zu groß.</source>
        <translation>The file %1 is not a Ballonschnitt design: At %2 bytes it is far too large.</translation>
    </message>
    <message>
        <source>Die Datei %1 ließ sich nicht vollständig lesen.</source>
        <translation>The file %1 could not be read completely.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist kein gültiges JSON (Fehler bei Zeichen %2).</source>
        <translation>The file %1 is not a Ballonschnitt design: Its content is not valid JSON (error at character %2).</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Ihr Inhalt ist kein JSON-Objekt.</source>
        <translation>The file %1 is not a Ballonschnitt design: Its content is not a JSON object.</translation>
    </message>
    <message>
        <source>: Die Zahl %1 ist zu groß.</source>
        <translation>: The number %1 is too large.</translation>
    </message>
    <message>
        <source>: Der Wert steht zweimal in derselben Gruppe; die Datei ist so nicht eindeutig.</source>
        <translation>: The value appears twice in the same group; so the file is ambiguous.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Die Angabe „format“ fehlt oder lautet nicht „%2“.</source>
        <translation>The file %1 is not a Ballonschnitt design: The entry “format” is missing or is not “%2”.</translation>
    </message>
    <message>
        <source>der Version %1</source>
        <translation>of version %1</translation>
    </message>
    <message>
        <source>einer neueren Version</source>
        <translation>of a newer version</translation>
    </message>
    <message>
        <source>In der Datei %1 fehlt der Wert %2.</source>
        <translation>In the file %1 the value %2 is missing.</translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 keine Zahl%3.</source>
        <translation>In the file %1 the value %2 is not a number%3.</translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 weder true noch false%3.</source>
        <translation>In the file %1 the value %2 is neither true nor false%3.</translation>
    </message>
    <message>
        <source>In der Datei %1 hat der Wert %2 keine der Angaben %3%4.</source>
        <translation>In the file %1 the value %2 has none of the values %3%4.</translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 keine Gruppe von Werten in geschweiften Klammern.</source>
        <translation>In the file %1 the value %2 is not a group of values in curly braces.</translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 keine Liste von Punkten [r, z] in eckigen Klammern.</source>
        <translation>In the file %1 the value %2 is not a list of points [r, z] in square brackets.</translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Punkt %2 von %3 kein Paar [r, z] aus zwei Zahlen.</source>
        <translation>In the file %1 the point %2 of %3 is not a pair [r, z] of two numbers.</translation>
    </message>
    <message>
        <source>Die Datei %1 lässt sich nicht öffnen: %2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist kein Ballonschnitt-Entwurf: Sie ist mit mehr als %2 Bytes viel zu groß.</source>
        <translation>The file %1 is not a Ballonschnitt design: At more than %2 bytes it is far too large.</translation>
    </message>
    <message>
        <source>Warnung: %1: Den Schlüssel %2 kennt das Programm nicht; er bleibt unbeachtet. Gemeint ist vielleicht %3.</source>
        <translation>Warning: %1: The program does not know the key %2; it is ignored. Perhaps %3 is meant.</translation>
    </message>
    <message>
        <source>Unbekannte Angaben im Entwurf</source>
        <translation>Unknown entries in the design</translation>
    </message>
    <message>
        <source>Der Entwurf %1 wurde geöffnet. Diese Schlüssel darin kennt das Programm aber nicht; sie bleiben unbeachtet:</source>
        <translation>The design %1 was opened. But the program does not know these keys in it; they are ignored:</translation>
    </message>
    <message>
        <source>%1, gemeint ist vielleicht %2</source>
        <extracomment>An unknown key and the known key nearest to it.</extracomment>
        <translation>%1, perhaps %2 is meant</translation>
    </message>
    <message>
        <source>Die Datei %1 ist ein Entwurf %2; dieses Programm liest nur die Versionen 1 bis %3. Bitte eine neuere Ausgabe von Ballonschnitt verwenden.</source>
        <translation>The file %1 is a design %2; this program reads only versions 1 to %3. Please use a newer release of Ballonschnitt.</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt keine gültige Entwurfsversion an (erwartet: 1 bis %2).</source>
        <translation>The file %1 gives no valid design version (expected: 1 to %2).</translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 keine Liste von Stoffen in eckigen Klammern.</source>
        <translation>In the file %1 the value %2 is not a list of fabrics in square brackets.</translation>
    </message>
    <message>
        <source>In der Datei %1 hat der Stoff %2 von %3 nicht Name, Farbe #RRGGBB und Flächengewicht%4.</source>
        <translation>In the file %1 the fabric %2 of %3 lacks its name, colour #RRGGBB or area weight%4.</translation>
    </message>
    <message>
        <source>In der Datei %1 ist der Wert %2 keine Liste von Bahnen in eckigen Klammern.</source>
        <translation>In the file %1 the value %2 is not a list of gores in square brackets.</translation>
    </message>
    <message>
        <source>In der Datei %1 ist die Bahn %2 von %3 keine Liste von Stoffnummern 0 bis 15.</source>
        <translation>In the file %1 the gore %2 of %3 is not a list of fabric numbers 0 to 15.</translation>
    </message>
</context>
<context>
    <name>Entwurfsdialoge</name>
    <message>
        <source>Entwurf öffnen</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>Entwurf speichern unter</source>
        <translation>Save design as</translation>
    </message>
    <message>
        <source>Ballonschnitt-Entwurf (*.ballon)</source>
        <translation>Ballonschnitt design (*.ballon)</translation>
    </message>
    <message>
        <source>Entwurf.ballon</source>
        <translation>Design.ballon</translation>
    </message>
    <message>
        <source>Entwurf nicht geöffnet</source>
        <translation>Design not opened</translation>
    </message>
    <message>
        <source>Entwurf nicht gespeichert</source>
        <translation>Design not saved</translation>
    </message>
    <message>
        <source>Ballonschnitt</source>
        <translation>Ballonschnitt</translation>
    </message>
    <message>
        <source>Änderungen am Entwurf speichern?</source>
        <translation>Save changes to the design?</translation>
    </message>
    <message>
        <source>Der Entwurf „%1“ wurde seit dem letzten Speichern geändert.</source>
        <translation>The design “%1” has been changed since it was last saved.</translation>
    </message>
    <message>
        <source>Der neue Entwurf wurde noch nicht gespeichert.</source>
        <translation>The new design has not been saved yet.</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>Farbplanfenster</name>
    <message>
        <source>Name</source>
        <extracomment>Caption of the chosen fabric&apos;s name in the list of fabrics.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>g/m²</source>
        <extracomment>Caption of the chosen fabric&apos;s mass per area.</extracomment>
        <translation>g/m²</translation>
    </message>
    <message>
        <source>Stoff &amp;hinzufügen</source>
        <translation>&amp;Add fabric</translation>
    </message>
    <message>
        <source>Stoff entfe&amp;rnen</source>
        <translation>&amp;Remove fabric</translation>
    </message>
    <message>
        <source>Far&amp;be…</source>
        <extracomment>The button that opens the colour dialog for the chosen fabric.</extracomment>
        <translation>Colo&amp;ur…</translation>
    </message>
    <message>
        <source>Farbe des Stoffs „%1“</source>
        <translation>Colour of the fabric “%1”</translation>
    </message>
    <message>
        <source>Stoff %1</source>
        <extracomment>The name a fabric gets when it is added; %1 counts from 1.</extracomment>
        <translation>Fabric %1</translation>
    </message>
    <message>
        <source>%1, %2 g/m²</source>
        <extracomment>A row of the list of fabrics: its name and its mass per area.</extracomment>
        <translation>%1, %2 g/m²</translation>
    </message>
    <message>
        <source>Jeder Stoff braucht einen Namen. Die Liste bleibt, wie sie war.</source>
        <translation>Every fabric needs a name. The list stays as it was.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Flächengewicht. Bitte eine Zahl von %2 bis %3 g/m² eingeben; die Liste bleibt, wie sie war.</source>
        <translation>“%1” is no mass per area. Please enter a number from %2 to %3 g/m²; the list stays as it was.</translation>
    </message>
    <message>
        <source>Malen im Reiter „3D“: Klick gibt dem Stück den gewählten Stoff, Umschalt+Klick dem ganzen Ring, Strg+Klick der ganzen Bahn. Strg+Z macht rückgängig, Strg+Y wiederholt.</source>
        <translation>Painting in the “3D” tab: a click gives the panel the chosen fabric, Shift+click the whole ring, Ctrl+click the whole gore. Ctrl+Z undoes, Ctrl+Y redoes.</translation>
    </message>
    <message>
        <source>Der von Hand gemalte Farbplan (%1 Bahnen × %2 Stücke) passt nicht zu diesem Schnittmuster und liegt beiseite; es gilt das Muster des Farbplans. Mit %1 Bahnen und %2 Stücken je Bahn kommt er zurück.</source>
        <translation>The colour plan painted by hand (%1 gores × %2 panels) does not fit this pattern and is kept aside; the colour plan’s pattern applies. With %1 gores and %2 panels a gore it comes back.</translation>
    </message>
    <message>
        <source>Gemalter Farbplan</source>
        <translation>Painted colour plan</translation>
    </message>
    <message>
        <source>Der von Hand gemalte Farbplan (%1 Bahnen × %2 Stücke) passt nicht zu diesem Schnittmuster. Soll er verworfen werden, oder soll er beiseite bleiben, bis die Bahnen wieder passen?</source>
        <translation>The colour plan painted by hand (%1 gores × %2 panels) does not fit this pattern. Drop it, or keep it aside until the gores fit again?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>Beiseite behalten</source>
        <translation>Keep aside</translation>
    </message>
</context>
<context>
    <name>Fehlermeldungen</name>
    <message>
        <source>Eine solche Hülle lässt sich nicht bauen.</source>
        <translation>Such an envelope cannot be built.</translation>
    </message>
    <message>
        <source>kleiner</source>
        <extracomment>Fills %2 of the sentences &quot;… ist %2 als %3 …&quot;: smaller or greater.</extracomment>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>greater</translation>
    </message>
    <message>
        <source>Der Winkel Alpha %1 Grad ist %2 als %3 Grad. </source>
        <translation>The angle alpha %1 degrees is %2 than %3 degrees. </translation>
    </message>
    <message>
        <source>Der Öffnungs-Radius %1 mm ist größer als der Radius %2 mm, an dem der Kegel in die Kugel übergeht. </source>
        <translation>The mouth radius %1 mm is greater than the radius %2 mm at which the cone runs into the sphere. </translation>
    </message>
    <message>
        <source>Der Öffnungs-Radius %1 mm ist kleiner als %2 mm. </source>
        <translation>The mouth radius %1 mm is smaller than %2 mm. </translation>
    </message>
    <message>
        <source>Der Radius der Kugel %1 mm ist %2 als %3 mm. </source>
        <translation>The sphere radius %1 mm is %2 than %3 mm. </translation>
    </message>
    <message>
        <source>Der Top Radius %1 mm ist %2 als %3 mm. </source>
        <translation>The top radius %1 mm is %2 than %3 mm. </translation>
    </message>
    <message>
        <source>Die Bahnenzahl %1 ist keine ganze Zahl. Eine Hülle lässt sich nur aus ganzen Bahnen nähen.</source>
        <translation>The number of gores %1 is not a whole number. An envelope can only be sewn from whole gores.</translation>
    </message>
    <message>
        <source>Die Bahnenzahl %1 ist %2 als %3. </source>
        <translation>The number of gores %1 is %2 than %3. </translation>
    </message>
    <message>
        <source>Das Material ist zu klein: Mit %1 mm im Feld „%2“ passt kein Stück der Bahn samt Zugaben und Überlappung darauf.</source>
        <translation>The material is too small: With %1 mm in the field “%2” no panel of the gore with allowances and overlap fits on it.</translation>
    </message>
    <message>
        <source>Die Webkante ist zu breit: Mit %1 mm im Feld „%2“ passt kein Stück der Bahn samt Zugaben und Überlappung zwischen die Webkanten.</source>
        <translation>The selvedge is too wide: With %1 mm in the field “%2” no panel of the gore with allowances and overlap fits between the selvedges.</translation>
    </message>
    <message>
        <source>Der Wert %1 im Feld „%2“ muss größer als %3 sein.</source>
        <translation>The value %1 in the field “%2” must be greater than %3.</translation>
    </message>
    <message>
        <source>Der Wert %1 im Feld „%2“ ist kleiner als %3.</source>
        <translation>The value %1 in the field “%2” is smaller than %3.</translation>
    </message>
    <message>
        <source>Der Wert %1 im Feld „%2“ ist größer als %3.</source>
        <translation>The value %1 in the field “%2” is greater than %3.</translation>
    </message>
    <message>
        <source>Der Wert %1 liegt außerhalb des möglichen Bereichs.</source>
        <translation>The value %1 lies outside the possible range.</translation>
    </message>
    <message>
        <source>Der Wert %1 im Feld „%2“ liegt außerhalb des möglichen Bereichs.</source>
        <translation>The value %1 in the field “%2” lies outside the possible range.</translation>
    </message>
    <message>
        <source>Ein leeres Feld enthält keine Zahl.</source>
        <translation>An empty field holds no number.</translation>
    </message>
    <message>
        <source>Das Feld „%1“ ist leer und enthält keine Zahl.</source>
        <translation>The field “%1” is empty and holds no number.</translation>
    </message>
    <message>
        <source>Der Text „%1“ ist keine Zahl.</source>
        <translation>The text “%1” is not a number.</translation>
    </message>
    <message>
        <source>Der Text „%1“ im Feld „%2“ ist keine Zahl.</source>
        <translation>The text “%1” in the field “%2” is not a number.</translation>
    </message>
    <message>
        <source>Division durch Null: Die Schrittzahl „%1“ im Feld „%2“ ergibt keinen Schritt. Bitte eine Zahl größer als 0 eingeben.</source>
        <translation>Division by zero: The number of steps “%1” in the field “%2” gives no step. Please enter a number greater than 0.</translation>
    </message>
    <message>
        <source>Division durch Null: Mit dem Wert „%1“ im Feld „%2“ lässt sich die Berechnung nicht ausführen.</source>
        <translation>Division by zero: With the value “%1” in the field “%2” the calculation cannot be carried out.</translation>
    </message>
    <message>
        <source>Division durch Null: Mit diesen Werten lässt sich die Berechnung nicht ausführen.</source>
        <translation>Division by zero: With these values the calculation cannot be carried out.</translation>
    </message>
    <message>
        <source>Die Schrittzahl „%1“ im Feld „%2“ ist zu groß.</source>
        <translation>The number of steps “%1” in the field “%2” is too large.</translation>
    </message>
    <message>
        <source>Die Zahl „%1“ im Feld „%2“ ist zu groß, um mit ihr zu rechnen.</source>
        <translation>The number “%1” in the field “%2” is too large to calculate with.</translation>
    </message>
    <message>
        <source>Ein Ergebnis überschreitet den Bereich von -32768 bis 32767.</source>
        <translation>A result exceeds the range from -32768 to 32767.</translation>
    </message>
    <message>
        <source>Winkel  Alpha Grad</source>
        <extracomment>The designed window&apos;s caption of this field, with its blanks.</extracomment>
        <translation>Angle  alpha  [°]</translation>
    </message>
    <message>
        <source>Öffnungs-Radius [ mm]</source>
        <translation>Mouth radius [ mm]</translation>
    </message>
    <message>
        <source>Radius der Kugel [mm]</source>
        <translation>Sphere radius [mm]</translation>
    </message>
    <message>
        <source>Top Radius [mm]</source>
        <translation>Top radius [mm]</translation>
    </message>
    <message>
        <source>Bahnen   [Stück]</source>
        <translation>Gores   [pcs]</translation>
    </message>
    <message>
        <source>Berechnungs      Schritte</source>
        <extracomment>The designed window&apos;s caption of this field, with its blanks.</extracomment>
        <translation>Calculation      steps</translation>
    </message>
    <message>
        <source>Außen</source>
        <translation>Outside</translation>
    </message>
    <message>
        <source>Innen</source>
        <translation>Inside</translation>
    </message>
    <message>
        <source>

Die Berechnung wurde abgebrochen; die angezeigten Werte bleiben unverändert.</source>
        <translation>

The calculation was cancelled; the values shown stay unchanged.</translation>
    </message>
    <message>
        <source>

Der Bericht wurde weder gedruckt noch gespeichert; die angezeigten Werte bleiben unverändert.</source>
        <translation>

The report was neither printed nor saved; the values shown stay unchanged.</translation>
    </message>
    <message>
        <source>Berechnung nicht möglich</source>
        <translation>Cannot calculate</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>Das Feld „%1“ ist leer.</source>
        <translation>The field “%1” is empty.</translation>
    </message>
    <message>
        <source>Der Entwurf wurde nicht gespeichert: %1 Bitte eine Zahl eingeben und erneut speichern.</source>
        <translation>The design was not saved: %1 Please enter a number and save again.</translation>
    </message>
    <message>
        <source>%1: Mit diesen Maßen wird ein Ergebnis zu groß (Überlauf).</source>
        <translation>%1: With these sizes a result becomes too large (overflow).</translation>
    </message>
    <message>
        <source>%1: Mit diesen Maßen käme es zu einer Division durch Null.</source>
        <translation>%1: With these sizes there would be a division by zero.</translation>
    </message>
    <message>
        <source>%1: Mit diesen Maßen lässt sich keine Bahn bauen.</source>
        <translation>%1: With these sizes no gore can be built.</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Zahl (mit Dezimalpunkt schreiben).</source>
        <translation>%1: “%2” is not a number (write it with a decimal point).</translation>
    </message>
    <message>
        <source>%1: Mit „%2“ wird ein Ergebnis zu groß (Überlauf). Bitte kleinere Werte wählen.</source>
        <translation>%1: With “%2” a result becomes too large (overflow). Please choose smaller values.</translation>
    </message>
    <message>
        <source>%1: Mit „%2“ käme es zu einer Division durch Null. Bitte einen anderen Wert wählen.</source>
        <translation>%1: With “%2” there would be a division by zero. Please choose another value.</translation>
    </message>
    <message>
        <source>%1: Das Material „%2“ mm ist zu klein für ein Stück mit Zugaben und Überlappung.</source>
        <translation>%1: The material “%2” mm is too small for a panel with allowances and overlap.</translation>
    </message>
    <message>
        <source>%1: Mit der Webkante „%2“ mm passt kein Stück mit Zugaben und Überlappung zwischen die Webkanten.</source>
        <translation>%1: With the selvedge “%2” mm no panel with allowances and overlap fits between the selvedges.</translation>
    </message>
    <message>
        <source>%1: Der Wert „%2“ liegt außerhalb dessen, was sich bauen lässt.</source>
        <translation>%1: The value “%2” lies outside what can be built.</translation>
    </message>
    <message>
        <source>Der Zuschnitt wurde abgebrochen.</source>
        <translation>The layout was cancelled.</translation>
    </message>
    <message>
        <source>%1: Ein Schnittmuster hat höchstens %3 Bahnen, nicht „%2“.</source>
        <translation>%1: A pattern has at most %3 gores, not “%2”.</translation>
    </message>
    <message>
        <source>Mit %1 mm im Feld „%2“ läge der Toprand nicht über der Öffnung (Feld „%3“); dazwischen lässt sich die Form nicht schneiden. Bitte einen kleineren Top- oder Öffnungsradius wählen.</source>
        <translation>With %1 mm in the field “%2” the top edge would not lie above the mouth (field “%3”); the shape cannot be cut between them. Please choose a smaller top or mouth radius.</translation>
    </message>
    <message>
        <source>Mit dem Topradius %1 mm läge der Toprand nicht über der Öffnung; dazwischen lässt sich die Form nicht schneiden. Bitte einen kleineren Top- oder Öffnungsradius wählen.</source>
        <translation>With the top radius %1 mm the top edge would not lie above the mouth; the shape cannot be cut between them. Please choose a smaller top or mouth radius.</translation>
    </message>
    <message>
        <source>Die Öffnung</source>
        <extracomment>Fills %1 of &quot;… ist mit 300 mm Radius weiter als die Form …&quot;.</extracomment>
        <translation>The mouth</translation>
    </message>
    <message>
        <source>Der Toprand</source>
        <translation>The top edge</translation>
    </message>
    <message>
        <source>%1 ist mit %2 mm Radius (Feld „%3“) weiter als das eigene Profil, das höchstens %4 mm Radius hat. Bitte einen kleineren Wert im Feld „%3“ wählen.</source>
        <translation>%1, at %2 mm radius (field “%3”), is wider than the own profile, whose radius is at most %4 mm. Please choose a smaller value in the field “%3”.</translation>
    </message>
    <message>
        <source>%1 ist mit %2 mm Radius weiter als das eigene Profil, das höchstens %3 mm Radius hat.</source>
        <translation>%1, at %2 mm radius, is wider than the own profile, whose radius is at most %3 mm.</translation>
    </message>
    <message>
        <source>%1 ist mit %2 mm Radius (Feld „%3“) weiter als die Form, die mit dem Wert im Feld „%4“ höchstens %5 mm Radius hat. Bitte eine größere Form oder einen kleineren Wert im Feld „%3“ wählen.</source>
        <translation>%1, at %2 mm radius (field “%3”), is wider than the shape, whose radius with the value in the field “%4” is at most %5 mm. Please choose a larger shape or a smaller value in the field “%3”.</translation>
    </message>
    <message>
        <source>%1 ist mit %2 mm Radius weiter als die Form, die so höchstens %3 mm Radius hat. Bitte eine größere Form oder einen kleineren Radius wählen.</source>
        <translation>%1, at %2 mm radius, is wider than the shape, whose radius is then at most %3 mm. Please choose a larger shape or a smaller radius.</translation>
    </message>
    <message>
        <source>Bei der Außentemperatur im Feld „%1“ siedet Wasser schon unter dem Luftdruck der Starthöhe (Feld „%2“): Die Luft kann dort höchstens %3 % Feuchte haben, bei mehr wäre ihr Dampfdruck so hoch wie der ganze Luftdruck. %4 % im Feld „%5“ sind daher nicht möglich; bitte eine kleinere Luftfeuchte oder eine niedrigere Außentemperatur wählen.</source>
        <translation>At the outside temperature in the field “%1” water already boils under the air pressure of the launch altitude (field “%2”): There the air can hold at most %3 % humidity; with more, its vapour pressure would be as high as the whole air pressure. %4 % in the field “%5” is therefore not possible; please choose a lower humidity or a lower outside temperature.</translation>
    </message>
    <message>
        <source>Bei dieser Außentemperatur siedet Wasser schon unter dem Luftdruck der Starthöhe: Die Luft kann dort höchstens %1 % Feuchte haben, bei mehr wäre ihr Dampfdruck so hoch wie der ganze Luftdruck. %2 % Luftfeuchte sind daher nicht möglich; bitte eine kleinere Luftfeuchte oder eine niedrigere Außentemperatur wählen.</source>
        <translation>At this outside temperature water already boils under the air pressure of the launch altitude: There the air can hold at most %1 % humidity; with more, its vapour pressure would be as high as the whole air pressure. %2 % humidity is therefore not possible; please choose a lower humidity or a lower outside temperature.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The option or design key of the gore count, then why nothing is laid out.
----------
The option or design key of the fabrics, then what is wrong with them.
----------
The options or design keys the values came from, then why they do not fit.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: Die natürliche Form erreicht „%2“ über ihrer Öffnung nicht: %3.</source>
        <extracomment>A size of the natural shape beyond what it reaches above its mouth; the last part is &quot;höchstens 18087,35 mm&quot; or &quot;mindestens 6,54 mm&quot;.</extracomment>
        <translation>%1: The natural shape does not reach “%2” above its mouth: %3.</translation>
    </message>
    <message>
        <source>%1 Bahnen zu je %2 Stücken ergeben %3 Stücke auf der Rolle von %4 mm Breite; gelegt werden höchstens %5 Stücke. Bitte weniger Bahnen, breiteres Material oder schmalere Zugaben wählen.</source>
        <translation>%1 gores of %2 panels each make %3 panels on the roll of %4 mm width; at most %5 panels are laid out. Please choose fewer gores, wider material or narrower allowances.</translation>
    </message>
    <message>
        <source>%1 Bahnen zu je %2 Stücken ergeben %3 Stücke auf Bogen von %4 × %5 mm; gelegt werden höchstens %6 Stücke. Bitte weniger Bahnen, größere Bogen oder schmalere Zugaben wählen.</source>
        <translation>%1 gores of %2 panels each make %3 panels on sheets of %4 × %5 mm; at most %6 panels are laid out. Please choose fewer gores, larger sheets or narrower allowances.</translation>
    </message>
    <message>
        <source>Zu viele Stücke für den Zuschnitt: %1</source>
        <translation>Too many panels for the layout: %1</translation>
    </message>
    <message>
        <source>„%1“ ist keine Farbe. Bitte die Farbe als #RRGGBB schreiben, zum Beispiel #C00000 für Rot.</source>
        <translation>“%1” is no colour. Please write the colour as #RRGGBB, for example #C00000 for red.</translation>
    </message>
    <message>
        <source>Zwei Stoffe heißen „%1“. Bitte jedem Stoff einen eigenen Namen geben.</source>
        <translation>Two fabrics are called “%1”. Please give each fabric a name of its own.</translation>
    </message>
    <message>
        <source>%1 Stoffe sind zu viele; ein Farbplan hat höchstens %2 Stoffe.</source>
        <translation>%1 fabrics are too many; a colour plan has at most %2 fabrics.</translation>
    </message>
    <message>
        <source>Der gemalte Farbplan hat %1 Felder, %2 Bahnen brauchen aber %3. Er passt nicht mehr zu den Bahnen und Stücken.</source>
        <translation>The painted colour plan has %1 cells, but %2 gores need %3. It no longer fits the gores and panels.</translation>
    </message>
</context>
<context>
    <name>Fenster</name>
    <message>
        <source>Winkel  Alpha Grad</source>
        <translation>Angle  alpha  [°]</translation>
    </message>
    <message>
        <source>Öffnungs-Radius [ mm]</source>
        <translation>Mouth radius [ mm]</translation>
    </message>
    <message>
        <source>Radius der Kugel [mm]</source>
        <translation>Sphere radius [mm]</translation>
    </message>
    <message>
        <source>Top Radius [mm]</source>
        <translation>Top radius [mm]</translation>
    </message>
    <message>
        <source>Bahnen   [Stück]</source>
        <translation>Gores   [pcs]</translation>
    </message>
    <message>
        <source>Volumen       [ m³]</source>
        <translation>Volume        [ m³]</translation>
    </message>
    <message>
        <source>Radius Ballon [mm]</source>
        <translation>Balloon radius [mm]</translation>
    </message>
    <message>
        <source>Höhe  [mm]</source>
        <translation>Height  [mm]</translation>
    </message>
    <message>
        <source>Korbseillänge [mm]</source>
        <translation>Rope length [mm]</translation>
    </message>
    <message>
        <source>Max. Bahnlänge [mm]</source>
        <translation>Max. gore length [mm]</translation>
    </message>
    <message>
        <source>      Modell Ballone nach Telm (1985)</source>
        <translation>      Model balloons after Telm (1985)</translation>
    </message>
    <message>
        <source>       Empfohlene            Ballonparameter</source>
        <translation>       Recommended            parameters</translation>
    </message>
    <message>
        <source>      Schnittmuster                berechnen</source>
        <translation>      Calculate                pattern</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ENDE</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>       Programm zur Berechnung der Hüllenfläche            </source>
        <translation>       Program for calculating the envelope area           </translation>
    </message>
    <message>
        <source>              nach den Formeln von Telm                    </source>
        <translation>              with the formulas of Telm                    </translation>
    </message>
    <message>
        <source>       Umsetzung: Projekt Ballonschnitt, Lizenz GPL-3.0+   </source>
        <translation>       Made by: project Ballonschnitt, licence GPL-3.0+    </translation>
    </message>
    <message>
        <source>       Kontakt: Hinweise an das Projekt Ballonschnitt      </source>
        <translation>       Contact: notes to the project Ballonschnitt         </translation>
    </message>
    <message>
        <source>               Empfohlene Ballonparameter   (nach Telm)       </source>
        <translation>               Recommended balloon parameters (after Telm)    </translation>
    </message>
    <message>
        <source>   -----------------------------------------------------------</source>
        <translation>   -----------------------------------------------------------</translation>
    </message>
    <message>
        <source>     Vol.   Höhe   Seile  Bahnen  alpha    r      R   TopRadius </source>
        <translation>     Vol. Height   Ropes   Gores  alpha    r      R   TopRadius </translation>
    </message>
    <message>
        <source>     19,4   4266    872     12      35    500   1425    250    </source>
        <translation>     19.4   4266    872     12      35    500   1425    250    </translation>
    </message>
    <message>
        <source>     29,6   4908   1002     16      35    575   1639    288    </source>
        <translation>     29.6   4908   1002     16      35    575   1639    288    </translation>
    </message>
    <message>
        <source>     39,4   5398   1104     16      35    633   1803    316    </source>
        <translation>     39.4   5398   1104     16      35    633   1803    316    </translation>
    </message>
    <message>
        <source>     39,6   4810    747     20      42    500   1750    400    </source>
        <translation>     39.6   4810    747     20      42    500   1750    400    </translation>
    </message>
    <message>
        <source>     58,8   5532    859     20      42    575   2013    460    </source>
        <translation>     58.8   5532    859     20      42    575   2013    460    </translation>
    </message>
    <message>
        <source>     76,2   6002    897     24      44    623   2300    378    </source>
        <translation>     76.2   6002    897     24      44    623   2300    378    </translation>
    </message>
    <message>
        <source>Schnitt - Berechnung</source>
        <translation>Cutting - Calculation</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source> EINGABE der PARAMETER    </source>
        <translation> INPUT of PARAMETERS      </translation>
    </message>
    <message>
        <source> Ergebnisse    </source>
        <translation> Results       </translation>
    </message>
    <message>
        <source>&amp;Berechnen</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Bahnen berechnen</source>
        <translation>Calculate gores</translation>
    </message>
    <message>
        <source>Auftrieb</source>
        <translation>Lift</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Entwurf &amp;öffnen…</source>
        <translation>&amp;Open design…</translation>
    </message>
    <message>
        <source>Entwurf &amp;speichern</source>
        <translation>&amp;Save design</translation>
    </message>
    <message>
        <source>Entwurf speichern &amp;unter…</source>
        <translation>Save design &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Schnittmuster</source>
        <translation>&amp;Pattern</translation>
    </message>
    <message>
        <source>Schnittmuster &amp;anzeigen…</source>
        <translation>&amp;Show pattern…</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Über Ballonschnitt</source>
        <translation>About Ballonschnitt</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>BahnenSchnitt</source>
        <translation>Gore cutting</translation>
    </message>
    <message>
        <source>        Fläche [m²] ohne Top und ohne Naht.</source>
        <translation>        Area [m²] without top and seams.</translation>
    </message>
    <message>
        <source>Berechnungs      Schritte</source>
        <translation>Calculation      steps</translation>
    </message>
    <message>
        <source>       m2 Oberfläche</source>
        <translation>       m2 surface area</translation>
    </message>
    <message>
        <source>m²
</source>
        <translation>m²
</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>   Liste   &amp;DRUCKEN</source>
        <translation>   List   &amp;PRINT</translation>
    </message>
    <message>
        <source>Schnittmuster anzeigen…</source>
        <translation>Show pattern…</translation>
    </message>
    <message>
        <source>   Temperaturen</source>
        <translation>   Temperatures</translation>
    </message>
    <message>
        <source> Außen</source>
        <translation> Outside</translation>
    </message>
    <message>
        <source> Innen</source>
        <translation> Inside</translation>
    </message>
    <message>
        <source>Neu   Berechnen</source>
        <translation>Calculate again</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Formen</name>
    <message>
        <source>Radius %1 mm, </source>
        <translation>radius %1 mm, </translation>
    </message>
    <message>
        <source>Volumen %1 m³, </source>
        <translation>volume %1 m³, </translation>
    </message>
    <message>
        <source>Höhe %1 mm, </source>
        <translation>height %1 mm, </translation>
    </message>
    <message>
        <source>größter Durchmesser %1 mm, </source>
        <translation>greatest diameter %1 mm, </translation>
    </message>
    <message>
        <source>Form: %1, %2Öffnungsradius %3 mm, Topradius %4 mm, %5 Bahnen</source>
        <translation>Shape: %1, %2mouth radius %3 mm, top radius %4 mm, %5 gores</translation>
    </message>
    <message>
        <source>Volumen %1 m³, Höhe %2 mm, größter Durchmesser %3 mm, Oberfläche %4 m²</source>
        <translation>Volume %1 m³, height %2 mm, greatest diameter %3 mm, surface area %4 m²</translation>
    </message>
    <message>
        <source>Auftrieb nach Normatmosphäre bei %1 °C außen, %2 °C innen, %3 m Höhe, %4 % Luftfeuchte: %5 kg</source>
        <translation>Lift in the standard atmosphere at %1 °C outside, %2 °C inside, %3 m altitude, %4 % humidity: %5 kg</translation>
    </message>
    <message>
        <source>Zeile %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>„%1“ ist kein Paar aus Radius und Höhe in mm.</source>
        <translation>“%1” is not a pair of radius and height in mm.</translation>
    </message>
    <message>
        <source>Das Profil hat nur %1 Punkte, es braucht mindestens %2.</source>
        <translation>The profile has only %1 points; it needs at least %2.</translation>
    </message>
    <message>
        <source>Bei „%1“ berührt das Profil die Achse; zwischen Öffnung und Krone muss der Radius größer als 0 sein.</source>
        <translation>At “%1” the profile touches the axis; between mouth and crown the radius must be greater than 0.</translation>
    </message>
    <message>
        <source>Der Radius in „%1“ ist negativ.</source>
        <translation>The radius in “%1” is negative.</translation>
    </message>
    <message>
        <source>Der Punkt „%1“ steht zweimal hintereinander.</source>
        <translation>The point “%1” appears twice in a row.</translation>
    </message>
    <message>
        <source>Der Meridian des Profils ist mit %1 mm kürzer als %2 mm.</source>
        <translation>At %1 mm the profile&apos;s meridian is shorter than %2 mm.</translation>
    </message>
    <message>
        <source>Der Meridian des Profils ist mit %1 mm länger als %2 mm.</source>
        <translation>At %1 mm the profile&apos;s meridian is longer than %2 mm.</translation>
    </message>
    <message>
        <source>Das Profil umschließt nichts: Es verlässt die Achse nicht oder steigt nicht an.</source>
        <translation>The profile encloses nothing: It does not leave the axis or does not rise.</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Punkt %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>Punkt %1: </source>
        <translation>Point %1: </translation>
    </message>
    <message>
        <source>Das Profil hat keinen Punkt, es braucht mindestens %1.</source>
        <translation>The profile has no point; it needs at least %1.</translation>
    </message>
    <message>
        <source>Das Profil hat nur einen Punkt, es braucht mindestens %1.</source>
        <translation>The profile has only one point; it needs at least %1.</translation>
    </message>
    <message>
        <source>Die Strecke ab %1 zum nächsten Punkt kreuzt die Strecke ab %2; ein Meridian darf sich nicht selbst kreuzen.</source>
        <translation>The segment from %1 to the next point crosses the segment from %2; a meridian must not cross itself.</translation>
    </message>
    <message>
        <source>Die Strecke ab %1 zum nächsten Punkt berührt die Strecke ab %2; ein Meridian darf sich nicht selbst berühren.</source>
        <translation>The segment from %1 to the next point touches the segment from %2; a meridian must not touch itself.</translation>
    </message>
    <message>
        <source>Die Strecke ab %1 zum nächsten Punkt liegt auf der Strecke ab %2; ein Meridian darf nicht über sich selbst zurücklaufen.</source>
        <translation>The segment from %1 to the next point lies on the segment from %2; a meridian must not run back over itself.</translation>
    </message>
    <message>
        <source>Die Strecke ab %1 zum nächsten Punkt trifft die Linie, mit der die Krone das Profil ab %2 waagrecht zur Achse schließt.</source>
        <translation>The segment from %1 to the next point meets the line with which the crown closes the profile from %2 level to the axis.</translation>
    </message>
    <message>
        <source>Zwischen %1 und %2 schwingt die geglättete Linie bis an die Achse; ein Punkt mehr dazwischen oder ein größerer Radius hält sie davon fern.</source>
        <translation>Between %1 and %2 the smoothed line swings out to the axis; one more point in between or a larger radius keeps it away.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The profile&apos;s source, then the problem of one of its lines: --profile „a.csv“, Zeile 3: …</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The profile&apos;s source, then a problem of the whole profile.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Volumen %1 m³, Höhe ohne Korbseile %2 mm, größter Durchmesser %3 mm, Oberfläche %4 m²</source>
        <translation>Volume %1 m³, height without basket ropes %2 mm, greatest diameter %3 mm, surface area %4 m²</translation>
    </message>
</context>
<context>
    <name>Musterdateien</name>
    <message>
        <source>Schnittmuster einer Ballonbahn, Maßstab 1:1</source>
        <translation>Pattern of one balloon gore, scale 1:1</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Die Seiten ließen sich nicht zeichnen.</source>
        <translation>The pages could not be drawn.</translation>
    </message>
    <message>
        <source>Die Zwischendatei im Ordner für temporäre Dateien lässt sich nicht anlegen.</source>
        <translation>The intermediate file in the folder for temporary files cannot be created.</translation>
    </message>
    <message>
        <source>Die Zwischendatei im Ordner für temporäre Dateien ließ sich nicht schreiben (ist dort der Datenträger voll?).</source>
        <translation>The intermediate file in the folder for temporary files could not be written (is the disk there full?).</translation>
    </message>
    <message>
        <source>%1 Seiten, etwa %2 MB</source>
        <translation>%1 pages, about %2 MB</translation>
    </message>
    <message>
        <source>Zuschnittplan: Bogen %1 von %2, Maßstab 1:%3</source>
        <translation>Cutting plan: sheet %1 of %2, scale 1:%3</translation>
    </message>
    <message>
        <source>Zuschnittplan: Bogen %1 bis %2 von %3, Maßstab 1:%4</source>
        <translation>Cutting plan: sheets %1 to %2 of %3, scale 1:%4</translation>
    </message>
    <message>
        <source>Zuschnittplan: Rolle von %1 m bis %2 m, Länge %3 m, Maßstab 1:%4</source>
        <translation>Cutting plan: roll from %1 m to %2 m, length %3 m, scale 1:%4</translation>
    </message>
    <message>
        <source>Jedes Stück: Nummer · Bahn · Drehung gegen den Uhrzeigersinn (nur wo gedreht)</source>
        <translation>Each panel: number · gore · rotation counterclockwise (only where rotated)</translation>
    </message>
    <message>
        <source>Bogen %1</source>
        <translation>Sheet %1</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Tabelle der Breiten einer Bahn (ohne Nahtzugabe)</source>
        <translation>Table of the widths of one gore (without seam allowance)</translation>
    </message>
    <message>
        <source>Tabelle der Breiten einer Bahn (ohne Nahtzugabe), Teil %1 von %2</source>
        <translation>Table of the widths of one gore (without seam allowance), part %1 of %2</translation>
    </message>
    <message>
        <source>%1 · Bahn %2</source>
        <extracomment>A piece&apos;s label in the plan file: piece number and letter, then its gore.</extracomment>
        <translation>%1 · gore %2</translation>
    </message>
    <message>
        <source> · %1°</source>
        <extracomment>Appended to a piece&apos;s label where it is turned: the angle counterclockwise.</extracomment>
        <translation> · %1°</translation>
    </message>
    <message>
        <source>Rollenlänge %1 m</source>
        <translation>Roll length %1 m</translation>
    </message>
    <message>
        <source>Zuschnittplan aller Bahnen, Maßstab 1:1</source>
        <translation>Cutting plan of all gores, scale 1:1</translation>
    </message>
    <message>
        <source>Schnittlinie</source>
        <translation>Cut line</translation>
    </message>
    <message>
        <source>Nahtlinie</source>
        <translation>Seam line</translation>
    </message>
    <message>
        <source>Mittellinie</source>
        <translation>Centre line</translation>
    </message>
    <message>
        <source>Stationen</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Stücke</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Zuschnitt</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Schnittmuster einer Ballonbahn – Übersicht</source>
        <translation>Pattern of one balloon gore – overview</translation>
    </message>
    <message>
        <source>Beim Drucken „Tatsächliche Größe“ bzw. 100 % wählen</source>
        <translation>When printing choose “Actual size” or 100 %</translation>
    </message>
    <message>
        <source>Kachelplan: %1 von %2 Seiten der Zeichnung werden gedruckt (grau hinterlegt, mit ihrer Seitenzahl), je %3 mm Überlappung; die Kreuze in den Ecken liegen auf den Kreuzen der Nachbarseiten.</source>
        <translation>Tile map: %1 of %2 pages of the drawing are printed (shaded grey, with their page number), each with %3 mm overlap; the crosses in the corners lie on the crosses of the neighbouring pages.</translation>
    </message>
    <message>
        <source>; halbe Bahn: Stücke ungefaltet, „gespiegelt“: zweites Stück eines Paars</source>
        <extracomment>Added to the plan&apos;s legend for a half gore.</extracomment>
        <translation>; half gore: panels unfolded, “mirrored”: second panel of a pair</translation>
    </message>
    <message>
        <source>im Stoffbruch</source>
        <extracomment>A half gore&apos;s piece cut on the fold of the material.</extracomment>
        <translation>on the fold</translation>
    </message>
    <message>
        <source>2× spiegelbildlich</source>
        <extracomment>A half gore&apos;s piece cut from two layers: once as drawn, once mirrored.</extracomment>
        <translation>2× mirrored</translation>
    </message>
    <message>
        <source> · gespiegelt</source>
        <extracomment>Appended to the label of a mirrored pair&apos;s second piece.</extracomment>
        <translation> · mirrored</translation>
    </message>
    <message>
        <source>Stoff „%1“</source>
        <extracomment>The heading of one fabric&apos;s plan, with the fabric&apos;s name as the user gave it.</extracomment>
        <translation>Fabric “%1”</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>zweisprachig</comment>
        <extracomment>A layer of one fabric&apos;s plan: the layer&apos;s name, then the fabric&apos;s.</extracomment>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>Musterseiten</name>
    <message>
        <source>Rolle</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Kachelplan, Spalten %1–%2, Zeilen %3–%4</source>
        <translation>Tile map, columns %1–%2, rows %3–%4</translation>
    </message>
    <message>
        <source>%1 mm – nachmessen!</source>
        <translation>%1 mm – measure it!</translation>
    </message>
    <message>
        <source>Schnittmuster 1:1</source>
        <translation>Pattern 1:1</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Über Ballonschnitt</source>
        <translation>About Ballonschnitt</translation>
    </message>
    <message>
        <source>Ballonschnitt %1</source>
        <translation>Ballonschnitt %1</translation>
    </message>
    <message>
        <source>Berechnet die Hülle eines Modell-Heißluftballons nach den Formeln von Telm: Schnitttabelle, Zeichnung, Fläche, Bericht und Auftrieb. Das Fenster „Schnittmuster“ (Strg+M) zeigt die Bahn in Originalgröße mit Nahtzugaben und Stücken, druckt sie gekachelt 1:1 und exportiert sie als PDF, SVG oder DXF, wie ballonschnitt-muster auf der Kommandozeile.

Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Ohne jede Gewährleistung.</source>
        <translation>Calculates the envelope of a model hot-air balloon with the formulas of Telm: cutting table, drawing, area, report and lift. The window “Pattern” (Ctrl+M) shows the gore at full size with seam allowances and panels, prints it tiled at 1:1 and exports it as PDF, SVG or DXF, like ballonschnitt-muster on the command line.

Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). Without any warranty.</translation>
    </message>
    <message>
        <source>DATEI.ballon</source>
        <translation>FILE.ballon</translation>
    </message>
    <message>
        <source>Entwurf, der gleich geöffnet wird</source>
        <translation>Design to open at once</translation>
    </message>
</context>
<context>
    <name>Schnittmuster</name>
    <message>
        <source>%1 Bahn</source>
        <extracomment>The number of gores: one gore, or many.</extracomment>
        <translation>%1 gore</translation>
    </message>
    <message>
        <source>%1 Bahnen</source>
        <translation>%1 gores</translation>
    </message>
    <message>
        <source>Zuschnitt abgebrochen</source>
        <translation>Layout cancelled</translation>
    </message>
    <message>
        <source>kein Zuschnitt möglich</source>
        <translation>no layout possible</translation>
    </message>
    <message>
        <source>Zuschnitt wird gelegt …</source>
        <translation>Laying out the panels …</translation>
    </message>
    <message>
        <source>Stücke: %1 je Bahn, %2 in allen %3</source>
        <translation>Panels: %1 per gore, %2 across all %3</translation>
    </message>
    <message>
        <source>Bögen %1 × %2 mm: %3</source>
        <translation>Sheets %1 × %2 mm: %3</translation>
    </message>
    <message>
        <source>Bögen %1 × %2 mm: %3 je Bahn, %4 in allen</source>
        <translation>Sheets %1 × %2 mm: %3 per gore, %4 in all</translation>
    </message>
    <message>
        <source>Rolle %1 mm breit: %2</source>
        <translation>Roll %1 mm wide: %2</translation>
    </message>
    <message>
        <source>Rolle %1 mm breit: %2 m je Bahn, %3 m in allen</source>
        <translation>Roll %1 mm wide: %2 m per gore, %3 m in all</translation>
    </message>
    <message>
        <source>Kein Material gewählt: jede Bahn ist ein Stück</source>
        <translation>No material chosen: each gore is one panel</translation>
    </message>
    <message>
        <source>, Ausnutzung %1 %</source>
        <translation>, utilisation %1 %</translation>
    </message>
    <message>
        <source>Abstand zwischen Stücken %1 mm, Webkante %2 mm</source>
        <translation>Gap between panels %1 mm, selvedge %2 mm</translation>
    </message>
    <message>
        <source>Abstand zwischen Stücken %1 mm</source>
        <translation>Gap between panels %1 mm</translation>
    </message>
    <message>
        <source>Materialfläche mit Zugaben: %1 m² je Bahn, %2 m² in allen</source>
        <translation>Material area with allowances: %1 m² per gore, %2 m² in all</translation>
    </message>
    <message>
        <source>Hüllengewicht: %1 kg bei %2 g/m²</source>
        <translation>Envelope weight: %1 kg at %2 g/m²</translation>
    </message>
    <message>
        <source>Höhe %1 mm</source>
        <translation>Height %1 mm</translation>
    </message>
    <message>
        <source>größter Radius %1 mm</source>
        <translation>greatest radius %1 mm</translation>
    </message>
    <message>
        <source>Öffnung r %1 mm</source>
        <translation>Mouth r %1 mm</translation>
    </message>
    <message>
        <source>Halbe Bahn: %1 Stücke im Stoffbruch, %2 Stücke 2× spiegelbildlich</source>
        <translation>Half gore: %1 panels on the fold, %2 panels 2× mirrored</translation>
    </message>
    <message>
        <source>In %1 Reihen mit gerader Streifenzahl ist die Mitte kein Stoffbruch, sondern eine Naht mit Überlappung, je Seite zur Hälfte</source>
        <translation>In %1 rows with an even number of strips the centre is no fold but a seam with overlap, half on each side</translation>
    </message>
    <message>
        <source>Auftrieb wie im Fenster „Auftrieb“ bei %1 °C außen und %2 °C innen: %3 kg (%4 m³)</source>
        <extracomment>The lift by the fixed formula of the lift window, for comparison with the design.</extracomment>
        <translation>Lift as in the “Lift” window at %1 °C outside and %2 °C inside: %3 kg (%4 m³)</translation>
    </message>
    <message>
        <source>Nutzlast nach Normatmosphäre: ohne Zahl, siehe Auftrieb</source>
        <translation>Payload in the standard atmosphere: no figure, see lift</translation>
    </message>
    <message>
        <source>Nutzlast nach Normatmosphäre: %1 kg</source>
        <translation>Payload in the standard atmosphere: %1 kg</translation>
    </message>
    <message>
        <source>Die Zeile „Auftrieb wie im Fenster …“ rechnet mit der festen Formel des Fensters „Auftrieb“: Luft bei 1013,25 hPa, gleich welche Starthöhe und Luftfeuchte. Sie steht da, um mit dem Entwurf zu vergleichen.
Die Zeile „Auftrieb nach Normatmosphäre“ nimmt den Luftdruck der Starthöhe nach der ICAO-Standardatmosphäre und die Luftfeuchte, innen wie außen. Die Nutzlast ist dieser Auftrieb weniger das Hüllengewicht, wie bei ballonschnitt-muster --summary (payload_kg).</source>
        <translation>The line “Lift as in the “Lift” window …” uses the fixed formula of the “Lift” window: air at 1013.25 hPa, whatever the launch altitude and humidity. It is there to compare with the design.
The line “Lift in the standard atmosphere” takes the air pressure at the launch altitude from the ICAO standard atmosphere, and the humidity, inside as outside. The payload is this lift less the envelope weight, as in ballonschnitt-muster --summary (payload_kg).</translation>
    </message>
</context>
<context>
    <name>Schnittmusterfenster</name>
    <message>
        <source>Rolle %1 mm</source>
        <translation>Roll %1 mm</translation>
    </message>
    <message>
        <source>Schnittmuster</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Bahn</source>
        <extracomment>The title of the form&apos;s group of the gore&apos;s settings (allowances, steps, tip).</extracomment>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Papier für den 1:1-Druck</source>
        <translation>Paper for the full-size print</translation>
    </message>
    <message>
        <source>Dateien</source>
        <extracomment>The title of the form&apos;s group of settings for the written files (corners, DXF unit).</extracomment>
        <translation>Files</translation>
    </message>
    <message>
        <source>Auftrieb</source>
        <extracomment>The title of the form&apos;s group of the lift&apos;s settings (temperatures, altitude).</extracomment>
        <translation>Lift</translation>
    </message>
    <message>
        <source>Ohne Zuschnitt (Bahn am Stück)</source>
        <translation>No layout (gore in one panel)</translation>
    </message>
    <message>
        <source>Seidenpapier, Bogen 500 × 750 mm, 20 g/m²</source>
        <translation>Tissue paper, sheet 500 × 750 mm, 20 g/m²</translation>
    </message>
    <message>
        <source>Ripstop-Nylon, Rolle 1500 mm, 40 g/m²</source>
        <translation>Ripstop nylon, roll 1500 mm, 40 g/m²</translation>
    </message>
    <message>
        <source>Nylon beschichtet, Rolle 1500 mm, 60 g/m²</source>
        <translation>Coated nylon, roll 1500 mm, 60 g/m²</translation>
    </message>
    <message>
        <source>Eigener Bogen B × H</source>
        <extracomment>A sheet whose width (B) and height (H) the user types.</extracomment>
        <translation>Own sheet W × H</translation>
    </message>
    <message>
        <source>Eigene Rolle B</source>
        <extracomment>A roll whose width (B) the user types.</extracomment>
        <translation>Own roll W</translation>
    </message>
    <message>
        <source>Schnittmuster</source>
        <comment>tab</comment>
        <extracomment>The preview tab of the flat gore.</extracomment>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Ballon</source>
        <extracomment>The preview tab of the envelope seen from the side.</extracomment>
        <translation>Balloon</translation>
    </message>
    <message>
        <source>Zuschnitt</source>
        <extracomment>The preview tab of the pieces laid out on the material.</extracomment>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <extracomment>The preview tab of the shape&apos;s table of widths.</extracomment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Die Tabelle des Entwurfs steht im Fenster der Bahn.</source>
        <translation>The design&apos;s table is in the gore window.</translation>
    </message>
    <message>
        <source>E&amp;inpassen</source>
        <extracomment>The button that zooms the preview to show the whole drawing.</extracomment>
        <translation>&amp;Fit</translation>
    </message>
    <message>
        <source>Zeigt die ganze Zeichnung (Strg+0). Vergrößern mit Strg++, verkleinern mit Strg+-, verschieben durch Ziehen mit der Maus.</source>
        <translation>Shows the whole drawing (Ctrl+0). Zoom in with Ctrl++, zoom out with Ctrl+-, move by dragging with the mouse.</translation>
    </message>
    <message>
        <source>Zeiger: x %1 mm, y %2 mm</source>
        <extracomment>Where the mouse pointer stands on the preview, in millimetres.</extracomment>
        <translation>Pointer: x %1 mm, y %2 mm</translation>
    </message>
    <message>
        <source>Zuschnitt wird gelegt …</source>
        <translation>Laying out the panels …</translation>
    </message>
    <message>
        <source>Veraltet: Vorschau und Zahlen gelten für die letzten brauchbaren Einstellungen, nicht für die rot markierten Felder.</source>
        <translation>Out of date: preview and figures hold for the last usable settings, not for the fields marked red.</translation>
    </message>
    <message>
        <source>Entwurf: %1</source>
        <extracomment>Above the previews: the design the window draws, %1 its five inputs.</extracomment>
        <translation>Design: %1</translation>
    </message>
    <message>
        <source>1:1 &amp;drucken…</source>
        <translation>&amp;Print 1:1…</translation>
    </message>
    <message>
        <source>&amp;Exportieren…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Erst das rot markierte Feld berichtigen: %1</source>
        <extracomment>Tooltip of print and export while a field is red; %1 says what is wrong with it.</extracomment>
        <translation>First correct the field marked red: %1</translation>
    </message>
    <message>
        <source>Es gibt noch kein Schnittmuster.</source>
        <translation>There is no pattern yet.</translation>
    </message>
    <message>
        <source>Es gibt noch kein Schnittmuster zum Exportieren.</source>
        <translation>There is no pattern to export yet.</translation>
    </message>
    <message>
        <source>Es gibt noch kein Schnittmuster zum Drucken.</source>
        <translation>There is no pattern to print yet.</translation>
    </message>
    <message>
        <source>1:1-Druck: %1 Seite %2</source>
        <extracomment>The pages of the tiled print at full size: %1 their number, %2 the paper.</extracomment>
        <translation>Full-size print: %1 page %2</translation>
    </message>
    <message>
        <source>1:1-Druck: %1 Seiten %2</source>
        <translation>Full-size print: %1 pages %2</translation>
    </message>
    <message>
        <source>1:1-Druck auf %1: Seiten werden gezählt, sobald der Zuschnitt steht</source>
        <translation>Full-size print on %1: pages are counted once the layout is done</translation>
    </message>
    <message>
        <source>1:1-Druck auf %1: keine Seitenzahl, der Zuschnitt ist nicht möglich</source>
        <translation>Full-size print on %1: no page count, the layout is not possible</translation>
    </message>
    <message>
        <source>1:1-Druck auf %1: Zuschnitt abgebrochen, die Seiten werden beim Exportieren gezählt</source>
        <translation>Full-size print on %1: layout cancelled, the pages are counted on export</translation>
    </message>
    <message>
        <source>1:1 drucken</source>
        <extracomment>The title of the print dialog, its question, progress and messages.</extracomment>
        <translation>Print 1:1</translation>
    </message>
    <message>
        <source>Der Druck hat %1. Trotzdem drucken?</source>
        <extracomment>%1 is the print&apos;s size: &quot;219 Seiten, etwa 3 MB&quot;.</extracomment>
        <translation>The print has %1. Print anyway?</translation>
    </message>
    <message>
        <source>Die Seiten gehen an den Drucker …</source>
        <translation>The pages are going to the printer …</translation>
    </message>
    <message>
        <source>Das Papierformat „%1“ kann nicht gekachelt werden. Bitte A4, A3, A2, A1, A0 oder Letter wählen.</source>
        <translation>The paper size “%1” cannot be tiled. Please choose A4, A3, A2, A1, A0 or Letter.</translation>
    </message>
    <message>
        <source>Schnittmuster</source>
        <comment>print job</comment>
        <extracomment>The print job&apos;s name in the printer&apos;s queue.</extracomment>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Der Druck hat nur %1 Seiten; die gewählten Seiten %2 bis %3 gibt es nicht.</source>
        <translation>The print has only %1 pages; the chosen pages %2 to %3 do not exist.</translation>
    </message>
    <message>
        <source>Der Druck wurde abgebrochen.</source>
        <translation>The print was cancelled.</translation>
    </message>
    <message>
        <source>Der Drucker „%1“ nimmt den Auftrag nicht an.</source>
        <translation>The printer “%1” does not accept the job.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <extracomment>The title of the export&apos;s dialogs, its question, progress and messages.</extracomment>
        <translation>Export</translation>
    </message>
    <message>
        <source>Schnittmuster exportieren</source>
        <translation>Export pattern</translation>
    </message>
    <message>
        <source>schnittmuster.pdf</source>
        <extracomment>The file name the export&apos;s dialog suggests; it keeps the ending .pdf.</extracomment>
        <translation>pattern.pdf</translation>
    </message>
    <message>
        <source>PDF, gekachelt (*.pdf);;SVG (*.svg);;DXF (*.dxf)</source>
        <extracomment>The export&apos;s file types; the parts in brackets and the &quot;;;&quot; between them stay as they are.</extracomment>
        <translation>PDF, tiled (*.pdf);;SVG (*.svg);;DXF (*.dxf)</translation>
    </message>
    <message>
        <source>Das PDF wird sehr groß: %1. Trotzdem exportieren?</source>
        <extracomment>%1 is the PDF&apos;s size: &quot;19.051 Seiten, etwa 38 MB&quot;.</extracomment>
        <translation>The PDF becomes very large: %1. Export anyway?</translation>
    </message>
    <message>
        <source>Das Schnittmuster wird geschrieben …</source>
        <translation>Writing the pattern …</translation>
    </message>
    <message>
        <source>Die Datei „%1“ hat keine bekannte Endung: .pdf, .svg oder .dxf.</source>
        <translation>The file “%1” has no known ending: .pdf, .svg or .dxf.</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>The design line when the pattern refuses one of the design&apos;s own inputs.</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Ein Schnittmuster hat höchstens %2 Bahnen, dieser Entwurf hat %1.</source>
        <extracomment>The geometry window takes more gores than a pattern may have.</extracomment>
        <translation>A pattern has at most %2 gores; this design has %1.</translation>
    </message>
    <message>
        <source>Profil &amp;laden…</source>
        <translation>L&amp;oad profile…</translation>
    </message>
    <message>
        <source>Profil laden</source>
        <translation>Load profile</translation>
    </message>
    <message>
        <source>Profil (*.csv *.txt);;Alle Dateien (*)</source>
        <extracomment>The profile&apos;s file types; the parts in brackets and the &quot;;;&quot; between them stay as they are.</extracomment>
        <translation>Profile (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>kein Profil geladen</source>
        <translation>no profile loaded</translation>
    </message>
    <message>
        <source>Profil aus „%1“</source>
        <translation>Profile from “%1”</translation>
    </message>
    <message>
        <source>Profil aus dem Entwurf</source>
        <translation>Profile from the design</translation>
    </message>
    <message>
        <source>Das Profil „%1“ lässt sich nicht öffnen: %2</source>
        <translation>The profile “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist für ein Profil viel zu groß.</source>
        <translation>The file “%1” is far too large for a profile.</translation>
    </message>
    <message>
        <source>Profil „%1“</source>
        <extracomment>Before the parser&apos;s message: &quot;Profil „a.csv“, Zeile 3: …&quot;.</extracomment>
        <translation>Profile “%1”</translation>
    </message>
    <message>
        <source>Form: %1, kein Profil geladen</source>
        <translation>Shape: %1, no profile loaded</translation>
    </message>
    <message>
        <source>Veraltet: Vorschau und Zahlen gelten für die letzten brauchbaren Einstellungen; für „Eigenes Profil“ ist noch kein Profil geladen.</source>
        <translation>Out of date: preview and figures hold for the last usable settings; no profile is loaded yet for “Own profile”.</translation>
    </message>
    <message>
        <source>Erst mit „Profil laden…“ ein Profil laden.</source>
        <extracomment>Tooltip of print and export while &quot;Eigenes Profil&quot; has no points.</extracomment>
        <translation>Load a profile with “Load profile…” first.</translation>
    </message>
    <message>
        <source>Kein Material gewählt: Einen Zuschnittplan gibt es, sobald unter „Material“ Bogen oder Rolle gewählt sind.</source>
        <translation>No material chosen: a cutting plan appears once sheets or a roll are chosen under “Material”.</translation>
    </message>
    <message>
        <source>&amp;Zuschnittplan…</source>
        <translation>&amp;Cutting plan…</translation>
    </message>
    <message>
        <source>Ohne Material gibt es keinen Zuschnittplan.</source>
        <translation>Without material there is no cutting plan.</translation>
    </message>
    <message>
        <source>Zuschnittplan exportieren</source>
        <translation>Export cutting plan</translation>
    </message>
    <message>
        <source>zuschnittplan.svg</source>
        <extracomment>The file name the plan&apos;s dialog suggests; it keeps the ending .svg.</extracomment>
        <translation>cutting-plan.svg</translation>
    </message>
    <message>
        <source>SVG (*.svg);;DXF (*.dxf)</source>
        <extracomment>The plan&apos;s file types; the parts in brackets and the &quot;;;&quot; between them stay as they are.</extracomment>
        <translation>SVG (*.svg);;DXF (*.dxf)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ hat keine Endung eines Zuschnittplans: .svg oder .dxf.</source>
        <translation>The file “%1” has no ending of a cutting plan: .svg or .dxf.</translation>
    </message>
    <message>
        <source>3D</source>
        <extracomment>The tab that shows the envelope in three dimensions, as it will be built.</extracomment>
        <translation>3D</translation>
    </message>
    <message>
        <source>Ansicht zurücksetzen</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>Ziehen dreht und kippt den Ballon, das Mausrad vergrößert.</source>
        <translation>Drag to turn and tilt the balloon; the mouse wheel zooms.</translation>
    </message>
</context>
<context>
    <name>Schriftfeld</name>
    <message>
        <source> mm</source>
        <extracomment>A length in millimetres after its number.</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>halbe Bahn, Mittellinie als Stoffbruch</source>
        <translation>half gore, centre line on the fold</translation>
    </message>
    <message>
        <source>ganze Bahn</source>
        <translation>whole gore</translation>
    </message>
    <message>
        <source>, mit Spitze</source>
        <translation>, with tip</translation>
    </message>
    <message>
        <source>, ohne Spitze</source>
        <translation>, without tip</translation>
    </message>
    <message>
        <source>Form: </source>
        <translation>Shape: </translation>
    </message>
    <message>
        <source>Nahtzugabe: links %1, rechts %2, unten %3</source>
        <translation>Seam allowance: left %1, right %2, bottom %3</translation>
    </message>
    <message>
        <source>Nahtzugabe: außen %1, Stoffbruch ohne, unten %2</source>
        <translation>Seam allowance: outside %1, fold none, bottom %2</translation>
    </message>
    <message>
        <source>, Spitze ohne</source>
        <translation>, tip none</translation>
    </message>
    <message>
        <source>, oben %1</source>
        <translation>, top %1</translation>
    </message>
    <message>
        <source>Material: nicht gewählt, die Bahn ist ein Stück</source>
        <translation>Material: not chosen, the gore is one panel</translation>
    </message>
    <message>
        <source>Material: Bogen %1 × %2, Überlappung %3, %4 g/m²</source>
        <translation>Material: sheet %1 × %2, overlap %3, %4 g/m²</translation>
    </message>
    <message>
        <source>Material: Rolle %1 breit, Überlappung %2, %3 g/m²</source>
        <translation>Material: roll %1 wide, overlap %2, %3 g/m²</translation>
    </message>
    <message>
        <source>Stücke: %1 je Bahn, %2 insgesamt</source>
        <translation>Panels: %1 per gore, %2 in all</translation>
    </message>
    <message>
        <source>; Bogen: %1 je Bahn, %2 insgesamt</source>
        <translation>; sheets: %1 per gore, %2 in all</translation>
    </message>
    <message>
        <source>; Rollenlänge: %1 m je Bahn, %2 m insgesamt</source>
        <translation>; roll length: %1 m per gore, %2 m in all</translation>
    </message>
    <message>
        <source>Winkel Alpha %1°, Öffnungsradius %2 mm, Kugelradius %3 mm, Topradius %4 mm, %5 Bahnen</source>
        <translation>Angle alpha %1°, mouth radius %2 mm, sphere radius %3 mm, top radius %4 mm, %5 gores</translation>
    </message>
    <message>
        <source>Schnittmuster einer Ballonbahn, Maßstab 1:1, Maße in mm</source>
        <translation>Pattern of one balloon gore, scale 1:1, sizes in mm</translation>
    </message>
    <message>
        <source>Berechnungsschritte: %1, Bahnlänge %2, größte Breite %3</source>
        <translation>Calculation steps: %1, gore length %2, greatest width %3</translation>
    </message>
    <message>
        <source>Stofffläche mit Zugaben: %1 m² je Bahn, %2 m² insgesamt; Masse: %3 kg je Bahn, %4 kg insgesamt</source>
        <translation>Fabric area with allowances: %1 m² per gore, %2 m² in all; mass: %3 kg per gore, %4 kg in all</translation>
    </message>
    <message>
        <source>Datum: </source>
        <translation>Date: </translation>
    </message>
</context>
<context>
    <name>Sprache</name>
    <message>
        <source>Sprache / Lan&amp;guage</source>
        <comment>zweisprachig</comment>
        <translation>Sprache / Lan&amp;guage</translation>
    </message>
    <message>
        <source>Wie das System / As the system</source>
        <comment>zweisprachig</comment>
        <translation>Wie das System / As the system</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <comment>zweisprachig</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <comment>zweisprachig</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>Das Zahlenformat (Komma oder Punkt) wechselt beim nächsten Start.</source>
        <translation>The number format (comma or point) changes at the next start.</translation>
    </message>
</context>
<context>
    <name>Stoffe</name>
    <message>
        <source>%1 Stück</source>
        <extracomment>Pieces of a fabric in the shopping list: one, or many.</extracomment>
        <translation>%1 panel</translation>
    </message>
    <message>
        <source>%1 Stücke</source>
        <translation>%1 panels</translation>
    </message>
    <message>
        <source>, %1 Bogen</source>
        <translation>, %1 sheet</translation>
    </message>
    <message>
        <source>, %1 Bögen</source>
        <translation>, %1 sheets</translation>
    </message>
    <message>
        <source>%1, %2 m²</source>
        <translation>%1, %2 m²</translation>
    </message>
    <message>
        <source>, Rolle %1 m</source>
        <translation>, roll %1 m</translation>
    </message>
    <message>
        <source>, %1 kg</source>
        <translation>, %1 kg</translation>
    </message>
    <message>
        <source>%1× %2</source>
        <comment>zweisprachig</comment>
        <extracomment>How many copies of a piece are cut of one fabric, then the fabric&apos;s name.</extracomment>
        <translation>%1× %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>zweisprachig</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>zweisprachig</comment>
        <extracomment>A piece&apos;s id, then how many copies of it are cut of each fabric.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Einkaufsliste der Stoffe</source>
        <translation>Shopping list of fabrics</translation>
    </message>
    <message>
        <source>Zusammen: %1</source>
        <extracomment>The shopping list&apos;s last line: the sums over every fabric.</extracomment>
        <translation>In all: %1</translation>
    </message>
    <message>
        <source>Farbplan</source>
        <translation>Colour plan</translation>
    </message>
    <message>
        <source>Farbplan, Bahnen %1–%2 von %3</source>
        <translation>Colour plan, gores %1–%2 of %3</translation>
    </message>
    <message>
        <source>Spalten: die Bahnen; Zeilen: die Reihen der Stücke, Reihe 1 an der Öffnung unten; jedes Feld in der Farbe seines Stoffs mit der Nummer seines Stücks</source>
        <translation>Columns: the gores; rows: the rows of panels, row 1 at the mouth at the bottom; each cell in the colour of its fabric with the number of its panel</translation>
    </message>
</context>
</TS>
