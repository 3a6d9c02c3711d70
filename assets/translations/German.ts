<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AlbumBought</name>
    <message>
        <source>Album unlocked!</source>
        <translation>Album freigeschaltet!</translation>
    </message>
    <message>
        <source>Open the album</source>
        <translation>Album öffnen</translation>
    </message>
</context>
<context>
    <name>AlbumBuyConfirm</name>
    <message>
        <source>Album unlocked!</source>
        <translation>Album freigeschaltet!</translation>
    </message>
    <message>
        <source>Unlock for %1</source>
        <translation>Für %1 freischalten</translation>
    </message>
    <message>
        <source>This pattern for a video</source>
        <translation>Dieses Motiv für ein Video</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <comment>pictures</comment>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>Open the album</source>
        <translation>Album öffnen</translation>
    </message>
</context>
<context>
    <name>AlbumByAdPromo</name>
    <message>
        <source>Unlock it for free</source>
        <translation>Gratis freischalten</translation>
    </message>
</context>
<context>
    <name>AlbumCard</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Beliebt</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
</context>
<context>
    <name>AlbumCount</name>
    <message>
        <source>%2 of %1 done</source>
        <comment>completed2</comment>
        <translation>%2 von %1 fertig</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <comment>pictures</comment>
        <translation>%1 Bilder</translation>
    </message>
</context>
<context>
    <name>AlbumOffer</name>
    <message>
        <source>About this album</source>
        <translation>Über dieses Album</translation>
    </message>
    <message>
        <source>Unlock for %1</source>
        <translation>Für %1 freischalten</translation>
    </message>
    <message>
        <source>Watch ads %1</source>
        <translation>Videos ansehen %1</translation>
    </message>
    <message>
        <source>Go online to unlock it with ads.</source>
        <translation>Geh online, um es mit Videos freizuschalten.</translation>
    </message>
</context>
<context>
    <name>AlbumPromoWindow</name>
    <message>
        <source>Watch a video (%1)</source>
        <translation>Video ansehen (%1)</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Für %1 kaufen</translation>
    </message>
    <message>
        <source>This album is yours.</source>
        <translation>Dieses Album gehört dir.</translation>
    </message>
</context>
<context>
    <name>AppDetailsSheet</name>
    <message>
        <source>App settings</source>
        <translation>App-Einstellungen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>On this computer, reminders come while the game is open or minimised.</source>
        <translation>Auf diesem Computer kommen Erinnerungen, solange das Spiel geöffnet oder minimiert ist.</translation>
    </message>
</context>
<context>
    <name>BalanceButton</name>
    <message>
        <source>%1 coins. Open the shop</source>
        <translation>%1 Münzen. Laden öffnen</translation>
    </message>
</context>
<context>
    <name>Bombs</name>
    <message>
        <source>Bombs</source>
        <translation>Bomben</translation>
    </message>
    <message>
        <source>A bomb stitches a whole patch of the picture.</source>
        <translation>Eine Bombe stickt ein ganzes Stück des Bildes.</translation>
    </message>
</context>
<context>
    <name>BoosterBar</name>
    <message>
        <source>Shield this colour from mistakes</source>
        <translation>Diese Farbe vor Fehlern schützen</translation>
    </message>
    <message>
        <source>Clear all mistakes</source>
        <translation>Alle Fehler entfernen</translation>
    </message>
    <message>
        <source>Stitch a whole area</source>
        <translation>Eine ganze Fläche sticken</translation>
    </message>
</context>
<context>
    <name>BoosterPurchase</name>
    <message>
        <source>Buy for %1</source>
        <translation>Für %1 kaufen</translation>
    </message>
    <message>
        <source>Use one</source>
        <translation>Einen verwenden</translation>
    </message>
    <message>
        <source>More in the shop</source>
        <translation>Mehr im Laden</translation>
    </message>
    <message>
        <source>Watch one more video and get %1 more.</source>
        <translation>Sieh noch ein Video und erhalte %1 mehr.</translation>
    </message>
    <message>
        <source>Double it</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Nein, danke</translation>
    </message>
    <message>
        <source>Back to stitching</source>
        <translation>Zurück zum Sticken</translation>
    </message>
    <message>
        <source>Buy %1 for %2</source>
        <translation>%1 für %2 kaufen</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Take a picture</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Switch camera</source>
        <translation>Kamera wechseln</translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation>Foto auswählen</translation>
    </message>
</context>
<context>
    <name>CameraPermission</name>
    <message>
        <source>Allow your photos</source>
        <translation>Fotos erlauben</translation>
    </message>
    <message>
        <source>To turn a photo into a pattern and to save your finished work, allow the camera and the gallery in the settings.</source>
        <translation>Um aus Fotos Vorlagen zu machen und fertige Werke zu speichern, erlaube Kamera und Galerie in den Einstellungen.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>CatalogueTab</name>
    <message>
        <source>The albums will be here as soon as you are online.</source>
        <translation>Die Alben erscheinen hier, sobald du online bist.</translation>
    </message>
</context>
<context>
    <name>CategoryPage</name>
    <message>
        <source>New pictures are on their way.</source>
        <translation>Neue Bilder sind unterwegs.</translation>
    </message>
</context>
<context>
    <name>ClaimScene</name>
    <message>
        <source>Your reward</source>
        <translation>Deine Belohnung</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
</context>
<context>
    <name>Cleaners</name>
    <message>
        <source>Unpick</source>
        <translation>Auftrenner</translation>
    </message>
    <message>
        <source>Unpick takes out every mistake at once.</source>
        <translation>Der Auftrenner trennt alle Fehler auf einmal auf.</translation>
    </message>
</context>
<context>
    <name>ColorProtection</name>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>A shield keeps this colour safe from mistakes.</source>
        <translation>Ein Schild schützt diese Farbe vor Fehlern.</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Beautifully done!</source>
        <translation>Wunderschön!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>Daily</name>
    <message>
        <source>Daily bonus</source>
        <translation>Tagesbonus</translation>
    </message>
    <message>
        <source>The gifts grow with every day in a row.</source>
        <translation>Mit jedem Tag in Folge wachsen die Geschenke.</translation>
    </message>
    <message>
        <source>Your next gift comes tomorrow.</source>
        <translation>Dein nächstes Geschenk kommt morgen.</translation>
    </message>
    <message>
        <source>Watch a video, collect double</source>
        <translation>Video ansehen, verdoppeln</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
    <message>
        <source>See you tomorrow</source>
        <translation>Bis morgen</translation>
    </message>
    <message>
        <source>The gift could not be collected, as the connection failed. It is still yours: please try again.</source>
        <translation>Das Geschenk konnte nicht abgeholt werden, weil die Verbindung fehlte. Es gehört weiter dir: Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Collect double</source>
        <translation>Doppelt abholen</translation>
    </message>
</context>
<context>
    <name>FanPagePromo</name>
    <message>
        <source>Join the circle</source>
        <translation>Komm in die Runde</translation>
    </message>
    <message>
        <source>See what others are stitching, and be the first to hear of new albums.</source>
        <translation>Sieh, was andere sticken, und erfahre zuerst von neuen Alben.</translation>
    </message>
    <message>
        <source>Visit the fan page</source>
        <translation>Zur Fanseite</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Boosters for a video</source>
        <translation>Helfer für ein Video</translation>
    </message>
</context>
<context>
    <name>GetMore</name>
    <message>
        <source>Yours for one short video.</source>
        <translation>Für ein kurzes Video.</translation>
    </message>
    <message>
        <source>Watch a video</source>
        <translation>Video ansehen</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>Vielleicht später</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Sticken</translation>
    </message>
    <message>
        <source>Pick a thread</source>
        <translation>Garn wählen</translation>
    </message>
    <message>
        <source>Tap a colour below the board. The empty cells with its number light up, and the board moves to the nearest of them.</source>
        <translation>Tippe unter dem Bild auf eine Farbe. Die leeren Felder mit ihrer Nummer leuchten auf, und das Bild rückt zum nächsten davon.</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Stiche setzen</translation>
    </message>
    <message>
        <source>Tap a cell to stitch it, or stroke across several. A cell that a stroke only clips is stitched only when it has the chosen colour. When a colour is done, the next one is picked for you.</source>
        <translation>Tippe ein Feld an, um es zu besticken, oder streiche über mehrere. Ein Feld, das ein Strich nur streift, wird nur bestickt, wenn es die gewählte Farbe hat. Ist eine Farbe fertig, wird die nächste für dich gewählt.</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Moving around</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Drag with two fingers. With a mouse, drag with the right or the middle button.</source>
        <translation>Ziehe mit zwei Fingern. Mit der Maus ziehst du mit der rechten oder der mittleren Taste.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Pinch, or turn the mouse wheel. The buttons beside the board zoom in and out, show the whole picture and open the minimap. While the picture is small, a tap zooms in before it stitches.</source>
        <translation>Spreize oder schließe zwei Finger, oder drehe das Mausrad. Die Knöpfe neben dem Bild zoomen hinein und heraus, zeigen das ganze Bild und öffnen die Übersichtskarte. Solange das Bild klein ist, zoomt ein Tippen erst hinein, bevor es stickt.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The back key, or Escape on a keyboard, closes the window in front.</source>
        <translation>Die Zurück-Taste, oder Escape auf einer Tastatur, schließt das Fenster im Vordergrund.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Helfer</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Guards the chosen colour in this picture for good: it then stitches only its own cells, so it can make no mistakes.</source>
        <translation>Schützt die gewählte Farbe in diesem Bild für immer: Sie stickt dann nur noch ihre eigenen Felder und kann keine Fehler machen.</translation>
    </message>
    <message>
        <source>Unpicks every mistake in the picture at once. It can be used while there is a mistake on the board.</source>
        <translation>Trennt alle Fehler im Bild auf einmal auf. Er lässt sich nutzen, solange ein Fehler im Bild ist.</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>Tap it, then tap an empty cell: every cell in a circle {0} cells across is stitched in its right colour. Each tap uses one bomb; tap the bomb again to put it away.</source>
        <translation>Tippe sie an, dann ein leeres Feld: Jedes Feld in einem Kreis von {0} Feldern Durchmesser wird in seiner richtigen Farbe bestickt. Jedes Tippen verbraucht eine Bombe; tippe die Bombe noch einmal an, um sie wegzulegen.</translation>
    </message>
    <message>
        <source>More boosters</source>
        <translation>Mehr Helfer</translation>
    </message>
    <message>
        <source>When a booster has run out, tapping it offers more for coins or for a video. In the first picture they cost nothing.</source>
        <translation>Ist ein Helfer aufgebraucht, bietet ein Tippen darauf neue für Münzen oder für ein Video an. Im ersten Bild kosten sie nichts.</translation>
    </message>
    <message>
        <source>Play modes</source>
        <translation>Spielmodi</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Wrong colours are refused, so no mistakes can be made, and a stroke stitches every cell of the chosen colour that it touches. Shields are not needed.</source>
        <translation>Falsche Farben werden abgelehnt, also sind keine Fehler möglich, und ein Strich bestickt jedes Feld der gewählten Farbe, das er berührt. Schilde braucht es hier nicht.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Keeps the board where you put it: picking a colour or tapping the mistakes badge no longer moves it. When the next cell lies out of sight, a note says so.</source>
        <translation>Hält das Bild dort, wo du es hingeschoben hast: Wählst du eine Farbe oder tippst auf das Fehlerabzeichen, bewegt es sich nicht mehr. Liegt das nächste Feld außer Sicht, sagt ein Hinweis Bescheid.</translation>
    </message>
    <message>
        <source>{0}: how to play</source>
        <translation>{0}: So wird gespielt</translation>
    </message>
    <message>
        <source>A stitch in the wrong colour is a mistake, and the board marks it. The badge with the exclamation mark counts them: tap it to go to the last one. To unpick stitches, choose the eraser before the colours and tap them.</source>
        <translation>Ein Stich in der falschen Farbe ist ein Fehler, und das Bild zeigt ihn an. Das Abzeichen mit dem Ausrufezeichen zählt die Fehler: Tippe darauf, um zum letzten zu springen. Zum Auftrennen wähle den Radierer vor den Farben und tippe die Stiche an.</translation>
    </message>
    <message>
        <source>For one hand: moving a finger moves the picture. To stitch, hold it still on a cell for a moment, then stroke. A quick tap still stitches one cell, and two fingers zoom.</source>
        <translation>Für eine Hand: Bewegst du einen Finger, verschiebt er das Bild. Zum Sticken halte ihn kurz still auf einem Feld und streiche dann. Kurzes Tippen stickt weiterhin ein Feld, und zwei Finger zoomen.</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Auftrenner</translation>
    </message>
</context>
<context>
    <name>HouseAdScreen</name>
    <message>
        <source>Ad</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Reward earned</source>
        <translation>Belohnung verdient</translation>
    </message>
    <message>
        <source>Reward in %1 s</source>
        <translation>Belohnung in %1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closing early gives no reward.</source>
        <translation>Bei Abbruch gibt es keine Belohnung.</translation>
    </message>
    <message>
        <source>Collect reward</source>
        <translation>Belohnung abholen</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
</context>
<context>
    <name>HouseBanner</name>
    <message>
        <source>Ad</source>
        <translation>Anzeige</translation>
    </message>
</context>
<context>
    <name>HouseCreative</name>
    <message>
        <source>Stitch what you love</source>
        <translation>Sticke, was du liebst</translation>
    </message>
    <message>
        <source>Turn any photo into a pattern of your own.</source>
        <translation>Mach aus jedem Foto deine Vorlage.</translation>
    </message>
    <message>
        <source>A gift every day</source>
        <translation>Täglich ein Geschenk</translation>
    </message>
    <message>
        <source>Come back daily and watch your bonus grow.</source>
        <translation>Komm täglich, und dein Bonus wächst.</translation>
    </message>
    <message>
        <source>Better together</source>
        <translation>Zusammen ist’s schöner</translation>
    </message>
    <message>
        <source>Invite a friend and you both get coins.</source>
        <translation>Lade jemanden ein: Münzen für beide.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Your own pattern</source>
        <translation>Deine Vorlage</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>No camera was found. Choose a photo from your gallery.</source>
        <translation>Keine Kamera gefunden. Wähle ein Foto aus deiner Galerie.</translation>
    </message>
</context>
<context>
    <name>ImportTab</name>
    <message>
        <source>Add a photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Turn a photo of your own into a pattern.</source>
        <translation>Mach aus deinem eigenen Foto eine Stickvorlage.</translation>
    </message>
</context>
<context>
    <name>InsideAlbum</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>InvitePromo</name>
    <message>
        <source>Stitch together</source>
        <translation>Gemeinsam sticken</translation>
    </message>
    <message>
        <source>Send your link to a friend. When they open it, you both get coins.</source>
        <translation>Schick jemandem deinen Link. Sobald er geöffnet wird, bekommt ihr beide Münzen.</translation>
    </message>
    <message>
        <source>Invite a friend</source>
        <translation>Jemanden einladen</translation>
    </message>
</context>
<context>
    <name>LanguageSelect</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>LevelProgressReward</name>
    <message>
        <source>A gift for your fine work</source>
        <translation>Ein Geschenk für deine schöne Arbeit</translation>
    </message>
    <message>
        <source>No thanks, just collect</source>
        <translation>Nein danke, nur abholen</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>My work</source>
        <translation>Meine Werke</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>LocalSignIn</name>
    <message>
        <source>Local sign-in</source>
        <translation>Lokale Anmeldung</translation>
    </message>
    <message>
        <source>This sign-in stays on this computer. It links your game to a random key that is kept with your saved files, and needs no password.</source>
        <translation>Diese Anmeldung bleibt auf diesem Computer. Sie verknüpft dein Spiel mit einem zufälligen Schlüssel, der bei deinen Spielständen liegt, und braucht kein Passwort.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Read more</source>
        <translation>Weiterlesen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>MilestoneBar</name>
    <message>
        <source>Milestone gifts</source>
        <translation>Etappengeschenke</translation>
    </message>
</context>
<context>
    <name>MilestonesPromo</name>
    <message>
        <source>Milestone gifts</source>
        <translation>Etappengeschenke</translation>
    </message>
    <message>
        <source>A gift waits for you at every fifth of the picture. Keep stitching to open them all!</source>
        <translation>Nach jedem Fünftel des Bildes wartet ein Geschenk. Stick weiter und öffne sie alle!</translation>
    </message>
    <message>
        <source>Keep stitching</source>
        <translation>Weitersticken</translation>
    </message>
</context>
<context>
    <name>MistakesBadge</name>
    <message>
        <source>Go to the last mistake</source>
        <translation>Zum letzten Fehler</translation>
    </message>
</context>
<context>
    <name>ModeBar</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Leichter Modus</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Hold to draw</source>
        <translation>Zum Sticken halten</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Block area</source>
        <translation>Bereich sperren</translation>
    </message>
</context>
<context>
    <name>MyWorkTab</name>
    <message>
        <source>Nothing on the hoop yet. Pick a picture and make the first stitch.</source>
        <translation>Der Stickrahmen ist noch leer. Wähle ein Bild und setze den ersten Stich.</translation>
    </message>
    <message>
        <source>The pictures that you finish will hang here.</source>
        <translation>Hier hängen bald deine fertigen Bilder.</translation>
    </message>
    <message>
        <source>The albums that you unlock are kept here.</source>
        <translation>Hier findest du deine freigeschalteten Alben.</translation>
    </message>
</context>
<context>
    <name>NotificationPermission</name>
    <message>
        <source>Never miss a gift</source>
        <translation>Verpasse kein Geschenk</translation>
    </message>
    <message>
        <source>With notifications on, we tell you when your daily bonus is ready.</source>
        <translation>Wenn du Mitteilungen erlaubst, sagen wir dir, wann dein Tagesbonus bereit ist.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>OutOfCoins</name>
    <message>
        <source>Not enough coins</source>
        <translation>Zu wenig Münzen</translation>
    </message>
    <message>
        <source>Finish a picture to earn more, or pick up free coins in the shop.</source>
        <translation>Sticke ein Bild fertig, um mehr zu verdienen, oder hol dir Gratis-Münzen im Laden.</translation>
    </message>
    <message>
        <source>Go to the shop</source>
        <translation>Zum Laden</translation>
    </message>
</context>
<context>
    <name>Page1</name>
    <message>
        <source>Tap a thread below the picture</source>
        <translation>Tippe unten auf ein Garn</translation>
    </message>
    <message>
        <source>Click a thread below the picture</source>
        <translation>Klicke unten auf ein Garn</translation>
    </message>
</context>
<context>
    <name>Page2</name>
    <message>
        <source>Tap a cell, or slide along a row</source>
        <translation>Tippe auf ein Feld oder wische</translation>
    </message>
    <message>
        <source>Click, or drag with the left button</source>
        <translation>Klicke oder ziehe mit links</translation>
    </message>
</context>
<context>
    <name>Page3</name>
    <message>
        <source>Pinch to zoom, move with two fingers</source>
        <translation>Mit zwei Fingern zoomen und schieben</translation>
    </message>
    <message>
        <source>Wheel to zoom, right button to move</source>
        <translation>Mausrad zoomt, rechte Taste schiebt</translation>
    </message>
</context>
<context>
    <name>Page4</name>
    <message>
        <source>Tap the scissors to unpick mistakes</source>
        <translation>Zum Auftrennen die Schere antippen</translation>
    </message>
    <message>
        <source>Click the scissors to unpick mistakes</source>
        <translation>Zum Auftrennen die Schere anklicken</translation>
    </message>
</context>
<context>
    <name>Page5</name>
    <message>
        <source>Tap the bomb, then an empty cell</source>
        <translation>Bombe antippen, dann ein leeres Feld</translation>
    </message>
    <message>
        <source>Click the bomb, then an empty cell</source>
        <translation>Bombe anklicken, dann ein leeres Feld</translation>
    </message>
</context>
<context>
    <name>Page6</name>
    <message>
        <source>Stop any time: your stitches are saved when you leave</source>
        <translation>Hör jederzeit auf: Beim Verlassen werden deine Stiche gespeichert</translation>
    </message>
</context>
<context>
    <name>PaletteButton</name>
    <message>
        <source>Colour %1</source>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Unpick stitches</source>
        <translation>Stiche auftrennen</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Finished picture</source>
        <translation>Fertiges Bild</translation>
    </message>
    <message>
        <source>Picture in progress</source>
        <translation>Angefangenes Bild</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>Picture menu</source>
        <translation>Bildmenü</translation>
    </message>
</context>
<context>
    <name>PatternMenu</name>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu anfangen</translation>
    </message>
    <message>
        <source>Erase stitches</source>
        <translation>Stiche löschen</translation>
    </message>
</context>
<context>
    <name>ProfileTab</name>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Your coins and albums are kept with your account.</source>
        <translation>Deine Münzen und Alben sind in deinem Konto gesichert.</translation>
    </message>
    <message>
        <source>Sign in to keep your coins and albums with your account.</source>
        <translation>Melde dich an, um Münzen und Alben in deinem Konto zu sichern.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Schilde</translation>
    </message>
    <message>
        <source>Bombs</source>
        <translation>Bomben</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>Tagesbonus</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Auftrenner</translation>
    </message>
</context>
<context>
    <name>PromoButton</name>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
</context>
<context>
    <name>PromoFrame</name>
    <message>
        <source>Maybe later</source>
        <translation>Vielleicht später</translation>
    </message>
</context>
<context>
    <name>RateUs</name>
    <message>
        <source>Enjoying Brimlow?</source>
        <translation>Gefällt dir Brimlow?</translation>
    </message>
    <message>
        <source>A kind word in the store helps other stitchers find us.</source>
        <translation>Ein nettes Wort im Store hilft anderen Stickfans, uns zu finden.</translation>
    </message>
    <message>
        <source>Rate the game</source>
        <translation>Spiel bewerten</translation>
    </message>
</context>
<context>
    <name>RateUsPopup</name>
    <message>
        <source>Not for me</source>
        <translation>Nichts für mich</translation>
    </message>
    <message>
        <source>Could be better</source>
        <translation>Könnte besser sein</translation>
    </message>
    <message>
        <source>It&apos;s fine</source>
        <translation>Ganz gut</translation>
    </message>
    <message>
        <source>I like it</source>
        <translation>Gefällt mir</translation>
    </message>
    <message>
        <source>I love it!</source>
        <translation>Ich liebe es!</translation>
    </message>
    <message>
        <source>Enjoying Brimlow?</source>
        <translation>Gefällt dir Brimlow?</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Danke!</translation>
    </message>
    <message>
        <source>%1 of 5 stars</source>
        <translation>%1 von 5 Sternen</translation>
    </message>
    <message>
        <source>Tap a star to rate the game.</source>
        <translation>Tippe zum Bewerten auf einen Stern.</translation>
    </message>
    <message>
        <source>A review in the store helps other stitchers find us.</source>
        <translation>Eine Bewertung im Store hilft anderen Stickfans, uns zu finden.</translation>
    </message>
    <message>
        <source>We would like to do better. Write to us from the settings and tell us what is missing.</source>
        <translation>Wir möchten besser werden. Schreib uns über die Einstellungen, was dir fehlt.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Write a review</source>
        <translation>Bewertung schreiben</translation>
    </message>
    <message>
        <source>Back to stitching</source>
        <translation>Zurück zum Sticken</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
</context>
<context>
    <name>RewardAdPopup</name>
    <message>
        <source>Free coins</source>
        <translation>Gratis-Münzen</translation>
    </message>
    <message>
        <source>Watch a video</source>
        <translation>Video ansehen</translation>
    </message>
</context>
<context>
    <name>RewardWindow</name>
    <message>
        <source>Your reward</source>
        <translation>Deine Belohnung</translation>
    </message>
</context>
<context>
    <name>SaleAlbumPromo</name>
    <message>
        <source>Album sale</source>
        <translation>Album im Angebot</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Gingham style</source>
        <translation>Karo-Stil</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, in that language.</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Schreib uns</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Fan page</source>
        <translation>Fanseite</translation>
    </message>
    <message>
        <source>Invite friends</source>
        <translation>Freunde einladen</translation>
    </message>
    <message>
        <source>Rate us</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Player ID copied</source>
        <translation>Spieler-ID kopiert</translation>
    </message>
    <message>
        <source>Copy player ID</source>
        <translation>Spieler-ID kopieren</translation>
    </message>
</context>
<context>
    <name>ShareButtons</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share to Instagram</source>
        <translation>Auf Instagram teilen</translation>
    </message>
    <message>
        <source>Share to Facebook</source>
        <translation>Auf Facebook teilen</translation>
    </message>
</context>
<context>
    <name>ShareFlow</name>
    <message>
        <source>Save as</source>
        <translation>Speichern als</translation>
    </message>
    <message>
        <source>Share as</source>
        <translation>Teilen als</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Making your video</source>
        <translation>Dein Video entsteht</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Shop</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Helfer</translation>
    </message>
    <message>
        <source>Free coins</source>
        <translation>Gratis-Münzen</translation>
    </message>
    <message>
        <source>A short video fills your purse.</source>
        <translation>Ein kurzes Video füllt deinen Geldbeutel.</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>Tagesbonus</translation>
    </message>
    <message>
        <source>Come back every day for a bigger gift.</source>
        <translation>Komm jeden Tag wieder, das Geschenk wird größer.</translation>
    </message>
    <message>
        <source>Open the daily bonus</source>
        <translation>Tagesbonus öffnen</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Schilde</translation>
    </message>
    <message>
        <source>Bombs</source>
        <translation>Bomben</translation>
    </message>
    <message>
        <source>A pack of %1</source>
        <translation>Ein Paket mit %1</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Für %1 kaufen</translation>
    </message>
    <message>
        <source>%1 for a video</source>
        <translation>%1 für ein Video</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Auftrenner</translation>
    </message>
</context>
<context>
    <name>SizeControls</name>
    <message>
        <source>Turn left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>%1 × %2 stitches</source>
        <translation>%1 × %2 Stiche</translation>
    </message>
    <message>
        <source>%1 colours</source>
        <translation>%1 Farben</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Pattern size</source>
        <translation>Größe der Vorlage</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Create for %1</source>
        <translation>Für %1 erstellen</translation>
    </message>
</context>
<context>
    <name>SpecialOffer</name>
    <message>
        <source>Watch a video</source>
        <translation>Video ansehen</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Cross-stitch by numbers</source>
        <translation>Kreuzstich nach Zahlen</translation>
    </message>
    <message>
        <source>Sign in to continue</source>
        <translation>Melde dich an, um fortzufahren</translation>
    </message>
    <message>
        <source>The game&apos;s server does not answer. The game keeps trying, and goes on by itself as soon as it answers.</source>
        <translation>Der Spielserver antwortet nicht. Das Spiel versucht es weiter und fährt von selbst fort, sobald er antwortet.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>The game cannot start</source>
        <translation>Das Spiel kann nicht starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The game keeps its files in %1, and that folder cannot be made.</source>
        <translation>Das Spiel speichert seine Dateien in %1, und dieser Ordner lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>The game keeps its files in %1, and that folder belongs to another user.</source>
        <translation>Das Spiel speichert seine Dateien in %1, und dieser Ordner gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The game keeps its files in %1, and that folder cannot be changed: it may be on a disk that is read-only.</source>
        <translation>Das Spiel speichert seine Dateien in %1, und dieser Ordner lässt sich nicht ändern: Er liegt vielleicht auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>The game&apos;s own server, which keeps the account in %1, cannot start.</source>
        <translation>Der eigene Server des Spiels, der das Konto in %1 speichert, kann nicht starten.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Messages from this form do not reach us. To get an answer, please write an e-mail.</source>
        <translation>Nachrichten aus diesem Formular erreichen uns nicht. Für eine Antwort schreib uns bitte eine E-Mail.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Postfach</translation>
    </message>
</context>
<context>
    <name>SupportMessages</name>
    <message>
        <source>Messages</source>
        <translation>Postfach</translation>
    </message>
    <message>
        <source>You have no messages.</source>
        <translation>Du hast keine Nachrichten.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>SystemMessage</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Terms</name>
    <message>
        <source>In progress</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>CountingCoins</source>
        <translation>Münzen werden gezählt</translation>
    </message>
    <message>
        <source>No internet connection!</source>
        <translation>Keine Internetverbindung!</translation>
    </message>
    <message>
        <source>Connection Problems</source>
        <translation>Verbindungsprobleme</translation>
    </message>
    <message>
        <source>Getting configs</source>
        <translation>Einstellungen werden geladen</translation>
    </message>
    <message>
        <source>next in {0}h {1}m </source>
        <translation>wieder in {0} h {1} min </translation>
    </message>
    <message>
        <source>next in {0}m {1}s</source>
        <translation>wieder in {0} min {1} s</translation>
    </message>
    <message>
        <source>next in {0}s</source>
        <translation>wieder in {0} s</translation>
    </message>
    <message>
        <source>promos loading</source>
        <translation>Angebote werden geladen</translation>
    </message>
    <message>
        <source>{0} patterns</source>
        <translation>{0} Vorlagen</translation>
    </message>
    <message>
        <source>THIS ALBUM is now available in the store!</source>
        <translation>DIESES ALBUM gibt es jetzt im Laden!</translation>
    </message>
    <message>
        <source>Time left </source>
        <translation>Noch </translation>
    </message>
    <message>
        <source>{0}h {1}m {2}s</source>
        <translation>{0}h {1}m {2}s</translation>
    </message>
    <message>
        <source>Cross-stitches are waiting</source>
        <translation>Deine Kreuzstiche warten</translation>
    </message>
    <message>
        <source>Pattern is waiting for your touch</source>
        <translation>Deine Vorlage wartet auf dich</translation>
    </message>
    <message>
        <source>Video to buy ablum is available</source>
        <translation>Ein Video zum Freischalten des Albums ist bereit</translation>
    </message>
    <message>
        <source>Daily Available</source>
        <translation>Tagesbonus bereit</translation>
    </message>
    <message>
        <source>Receive your daily reward</source>
        <translation>Hol dir deine tägliche Belohnung</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Block area </source>
        <translation>Bereichssperre </translation>
    </message>
    <message>
        <source>Are you sure you want to exit to lobby?</source>
        <translation>Möchtest du wirklich zurück zur Übersicht?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the game?</source>
        <translation>Möchtest du das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene Bilder</translation>
    </message>
    <message>
        <source>{0} Pics</source>
        <translation>{0} Bilder</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>Far Away</source>
        <translation>In der Ferne</translation>
    </message>
    <message>
        <source>First Stitches</source>
        <translation>Erste Stiche</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>Geschenk</translation>
    </message>
    <message>
        <source>In Bloom</source>
        <translation>In voller Blüte</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Natur</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation>Ornamente</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Sweet Shop</source>
        <translation>Naschwerk</translation>
    </message>
    <message>
        <source>Under the Sea</source>
        <translation>Unter Wasser</translation>
    </message>
    <message>
        <source>Woodland Friends</source>
        <translation>Waldfreunde</translation>
    </message>
    <message>
        <source>This account restricted! Please, contact Support</source>
        <translation>Dieses Konto ist gesperrt! Bitte wende dich an den Support.</translation>
    </message>
    <message>
        <source>The game has been updated! Please download the latest version.</source>
        <translation>Das Spiel wurde aktualisiert! Bitte lade die neueste Version herunter.</translation>
    </message>
    <message>
        <source>Day {0}</source>
        <translation>Tag {0}</translation>
    </message>
    <message>
        <source>{0}% stitched!</source>
        <comment>LevelProgressRewardDesc2</comment>
        <translation>{0}% gestickt!</translation>
    </message>
    <message>
        <source>Watch a video, collect ×{0}</source>
        <comment>LevelProgressRewardGetMulty</comment>
        <translation>Video ansehen, ×{0} abholen</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>Tagesbonus</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Schilde</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Auftrenner</translation>
    </message>
    <message>
        <source>Bombs</source>
        <translation>Bomben</translation>
    </message>
    <message>
        <source>+{0} Shield</source>
        <translation>+{0} Schild</translation>
    </message>
    <message>
        <source>+{0} Shields</source>
        <translation>+{0} Schilde</translation>
    </message>
    <message>
        <source>+{0} Bomb</source>
        <translation>+{0} Bombe</translation>
    </message>
    <message>
        <source>+{0} Bombs</source>
        <translation>+{0} Bomben</translation>
    </message>
    <message>
        <source>+{0} Coins</source>
        <translation>+{0} Münzen</translation>
    </message>
    <message>
        <source>A chest of coins for one short video.</source>
        <translation>Eine Truhe Münzen für ein kurzes Video.</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>Sonderangebot</translation>
    </message>
    <message>
        <source>This offer comes only once.</source>
        <translation>Dieses Angebot gibt es nur einmal.</translation>
    </message>
    <message>
        <source>The pattern could not be bought. Please try again.</source>
        <translation>Die Vorlage konnte nicht gekauft werden. Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>SelectImage for pattern</source>
        <translation>Bild für die Vorlage auswählen</translation>
    </message>
    <message>
        <source>This file is not a picture that can be opened</source>
        <translation>Diese Datei lässt sich nicht als Bild öffnen</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete</source>
        <translation>Dieses Bild ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>This picture is too large</source>
        <translation>Dieses Bild ist zu groß</translation>
    </message>
    <message>
        <source>This picture is too narrow to stitch</source>
        <translation>Dieses Bild ist zum Sticken zu schmal</translation>
    </message>
    <message>
        <source>Saved to gallery</source>
        <translation>In der Galerie gespeichert</translation>
    </message>
    <message>
        <source>Access to gallery denied</source>
        <translation>Zugriff auf die Galerie verweigert</translation>
    </message>
    <message>
        <source>Faild to save to gallery</source>
        <translation>Speichern in der Galerie fehlgeschlagen</translation>
    </message>
    <message>
        <source>{0} {1} for a video</source>
        <translation>{0} {1} für ein Video</translation>
    </message>
    <message>
        <source>bombs</source>
        <translation>Bomben</translation>
    </message>
    <message>
        <source>shields</source>
        <translation>Schilde</translation>
    </message>
    <message>
        <source>Get All Free!</source>
        <translation>Alle gratis!</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>No mail app could open the mail</source>
        <translation>Keine Mail-App konnte die Mail öffnen</translation>
    </message>
    <message>
        <source>The store page could not be opened</source>
        <translation>Die Store-Seite ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>The folder could not be opened</source>
        <translation>Der Ordner ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Die Datei ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>The web page could not be opened</source>
        <translation>Die Webseite ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>Erase every stitch of this picture and start it over? This cannot be undone.</source>
        <translation>Alle Stiche dieses Bildes löschen und neu anfangen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu anfangen</translation>
    </message>
    <message>
        <source>Erase every stitch of this picture? This cannot be undone.</source>
        <translation>Alle Stiche dieses Bildes löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Your work cannot be saved: the storage is full or locked. The game keeps it and tries again.</source>
        <translation>Deine Arbeit kann nicht gespeichert werden: Der Speicher ist voll oder gesperrt. Das Spiel behält sie und versucht es weiter.</translation>
    </message>
    <message>
        <source>This pattern cannot be opened: its picture is lost.</source>
        <translation>Dieses Muster lässt sich nicht öffnen: Sein Bild ist verloren.</translation>
    </message>
    <message>
        <source>The device&apos;s storage is full, so the pattern cannot be kept. Free some space and try again: no coins were taken.</source>
        <translation>Der Speicher des Geräts ist voll, daher kann die Vorlage nicht gespeichert werden. Gib etwas Speicher frei und versuch es noch einmal: Es wurden keine Münzen abgebucht.</translation>
    </message>
    <message>
        <source>The pattern cannot be kept: the storage is locked. No coins were taken.</source>
        <translation>Die Vorlage kann nicht gespeichert werden: Der Speicher ist gesperrt. Es wurden keine Münzen abgebucht.</translation>
    </message>
    <message>
        <source>No pattern could be made of this picture. Please try another: no coins were taken.</source>
        <translation>Aus diesem Bild ließ sich keine Vorlage machen. Bitte versuch ein anderes: Es wurden keine Münzen abgebucht.</translation>
    </message>
    <message>
        <source>This pattern was damaged and was made again from its picture: some stitches may differ.</source>
        <translation>Diese Vorlage war beschädigt und wurde aus ihrem Bild neu erstellt: Einige Stiche können abweichen.</translation>
    </message>
    <message>
        <source>+{0} Unpick</source>
        <translation>+{0} Auftrenner</translation>
    </message>
    <message>
        <source>+{0} Unpicks</source>
        <translation>+{0} Auftrenner</translation>
    </message>
    <message>
        <source>The records of your account were damaged, and no good copy of them had been kept, so a new account has begun.</source>
        <translation>Die Daten deines Kontos waren beschädigt, und es gab keine intakte Kopie davon, daher beginnt ein neues Konto.</translation>
    </message>
    <message>
        <source>The records of your account were damaged, so they were put back as they were on %1 at %2: the coins, boosters and pictures that you had then are yours again.</source>
        <translation>Die Daten deines Kontos waren beschädigt, daher wurden sie so wiederhergestellt, wie sie am %1 um %2 waren: Die Münzen, Helfer und Bilder, die du damals hattest, gehören wieder dir.</translation>
    </message>
    <message>
        <source>sharing</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Your kept reward has come: {0}</source>
        <translation>Deine aufbewahrte Belohnung ist da: {0}</translation>
    </message>
    <message>
        <source>This reward could not be given: {0}</source>
        <translation>Diese Belohnung konnte nicht vergeben werden: {0}</translation>
    </message>
    <message>
        <source>Not given yet: {0}. It is kept for you and comes as soon as the connection is back.</source>
        <translation>Noch nicht erhalten: {0}. Es wird für dich aufbewahrt und kommt, sobald die Verbindung wieder da ist.</translation>
    </message>
    <message>
        <source>That did not go through, and nothing was spent. Please try again.</source>
        <translation>Das hat nicht geklappt, und nichts wurde ausgegeben. Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The video could not be counted, as the connection failed. Please try again.</source>
        <translation>Das Video konnte nicht gezählt werden, weil die Verbindung fehlte. Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The coins for this picture could not be given yet. Open it again once the connection is back to collect them.</source>
        <translation>Die Münzen für dieses Bild konnten noch nicht vergeben werden. Öffne es wieder, sobald die Verbindung da ist, um sie abzuholen.</translation>
    </message>
    <message>
        <source>the picture that you unlocked</source>
        <translation>das Bild, das du freigeschaltet hast</translation>
    </message>
    <message>
        <source>Your video could not be made</source>
        <translation>Dein Video konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Pick a thread. The cells with its number stand out.</source>
        <comment>tutor_1</comment>
        <translation>Wähle ein Garn. Die Felder mit seiner Zahl leuchten auf.</translation>
    </message>
    <message>
        <source>Stitch those cells, one by one or in a sweep.</source>
        <comment>tutor_2</comment>
        <translation>Sticke diese Felder, einzeln oder in einem Zug.</translation>
    </message>
    <message>
        <source>Zoom in to read the numbers, and move around.</source>
        <comment>tutor_3</comment>
        <translation>Zoome heran, um die Zahlen zu lesen, und sieh dich um.</translation>
    </message>
    <message>
        <source>A wrong stitch is marked. The scissors take it out.</source>
        <comment>tutor_4</comment>
        <translation>Ein falscher Stich wird markiert. Die Schere trennt ihn auf.</translation>
    </message>
    <message>
        <source>A bomb stitches a patch. A shield stops wrong stitches.</source>
        <comment>tutor_5</comment>
        <translation>Die Bombe stickt eine Fläche. Der Schild verhindert Fehler.</translation>
    </message>
    <message>
        <source>Finish the picture to watch its replay and earn coins.</source>
        <comment>tutor_6</comment>
        <translation>Für ein fertiges Bild gibt es einen Zeitraffer und Münzen.</translation>
    </message>
    <message>
        <source>How to stitch</source>
        <translation>So wird gestickt</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start stitching</source>
        <translation>Lossticken</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>WelcomeBonus</name>
    <message>
        <source>Welcome to Brimlow!</source>
        <translation>Willkommen bei Brimlow!</translation>
    </message>
    <message>
        <source>Here is something to start your collection.</source>
        <translation>Hier ist etwas für den Anfang deiner Sammlung.</translation>
    </message>
    <message>
        <source>Watch a video, collect double</source>
        <translation>Video ansehen, verdoppeln</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Abholen</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ZoomControls</name>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>Übersichtskarte</translation>
    </message>
</context>
</TS>
