<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AlbumBought</name>
    <message>
        <source>Album unlocked!</source>
        <translation>¡Álbum desbloqueado!</translation>
    </message>
    <message>
        <source>Open the album</source>
        <translation>Abrir el álbum</translation>
    </message>
</context>
<context>
    <name>AlbumBuyConfirm</name>
    <message>
        <source>Album unlocked!</source>
        <translation>¡Álbum desbloqueado!</translation>
    </message>
    <message>
        <source>Unlock for %1</source>
        <translation>Desbloquear por %1</translation>
    </message>
    <message>
        <source>This pattern for a video</source>
        <translation>Este diseño por un vídeo</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <comment>pictures</comment>
        <translation>%1 dibujos</translation>
    </message>
    <message>
        <source>Open the album</source>
        <translation>Abrir el álbum</translation>
    </message>
</context>
<context>
    <name>AlbumByAdPromo</name>
    <message>
        <source>Unlock it for free</source>
        <translation>Desbloquéalo gratis</translation>
    </message>
</context>
<context>
    <name>AlbumCard</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Popular</translation>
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
        <translation>%2 de %1 listos</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <comment>pictures</comment>
        <translation>%1 dibujos</translation>
    </message>
</context>
<context>
    <name>AlbumOffer</name>
    <message>
        <source>About this album</source>
        <translation>Acerca de este álbum</translation>
    </message>
    <message>
        <source>Unlock for %1</source>
        <translation>Desbloquear por %1</translation>
    </message>
    <message>
        <source>Watch ads %1</source>
        <translation>Ver anuncios %1</translation>
    </message>
    <message>
        <source>Go online to unlock it with ads.</source>
        <translation>Conéctate para desbloquearlo con anuncios.</translation>
    </message>
</context>
<context>
    <name>AlbumPromoWindow</name>
    <message>
        <source>Watch a video (%1)</source>
        <translation>Ver un vídeo (%1)</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Comprar por %1</translation>
    </message>
    <message>
        <source>This album is yours.</source>
        <translation>Este álbum es tuyo.</translation>
    </message>
</context>
<context>
    <name>AppDetailsSheet</name>
    <message>
        <source>App settings</source>
        <translation>Ajustes de la app</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>On this computer, reminders come while the game is open or minimised.</source>
        <translation>En este ordenador, los avisos llegan mientras el juego está abierto o minimizado.</translation>
    </message>
</context>
<context>
    <name>BalanceButton</name>
    <message>
        <source>%1 coins. Open the shop</source>
        <translation>%1 monedas. Abrir la tienda</translation>
    </message>
</context>
<context>
    <name>Bombs</name>
    <message>
        <source>Bombs</source>
        <translation>Bombas</translation>
    </message>
    <message>
        <source>A bomb stitches a whole patch of the picture.</source>
        <translation>Una bomba borda todo un trozo del dibujo.</translation>
    </message>
</context>
<context>
    <name>BoosterBar</name>
    <message>
        <source>Shield this colour from mistakes</source>
        <translation>Proteger este color de errores</translation>
    </message>
    <message>
        <source>Clear all mistakes</source>
        <translation>Quitar todos los errores</translation>
    </message>
    <message>
        <source>Stitch a whole area</source>
        <translation>Bordar una zona entera</translation>
    </message>
</context>
<context>
    <name>BoosterPurchase</name>
    <message>
        <source>Buy for %1</source>
        <translation>Comprar por %1</translation>
    </message>
    <message>
        <source>Use one</source>
        <translation>Usar uno</translation>
    </message>
    <message>
        <source>More in the shop</source>
        <translation>Más en la tienda</translation>
    </message>
    <message>
        <source>Watch one more video and get %1 more.</source>
        <translation>Mira otro vídeo y consigue %1 más.</translation>
    </message>
    <message>
        <source>Double it</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message>
        <source>Back to stitching</source>
        <translation>Volver a bordar</translation>
    </message>
    <message>
        <source>Buy %1 for %2</source>
        <translation>Comprar %1 por %2</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>Take a picture</source>
        <translation>Hacer una foto</translation>
    </message>
    <message>
        <source>Switch camera</source>
        <translation>Cambiar de cámara</translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation>Elegir una foto</translation>
    </message>
</context>
<context>
    <name>CameraPermission</name>
    <message>
        <source>Allow your photos</source>
        <translation>Permite el acceso a tus fotos</translation>
    </message>
    <message>
        <source>To turn a photo into a pattern and to save your finished work, allow the camera and the gallery in the settings.</source>
        <translation>Para convertir una foto en patrón y guardar tus labores, permite el acceso a la cámara y a la galería en los ajustes.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
</context>
<context>
    <name>CatalogueTab</name>
    <message>
        <source>The albums will be here as soon as you are online.</source>
        <translation>Los álbumes aparecerán en cuanto tengas conexión.</translation>
    </message>
</context>
<context>
    <name>CategoryPage</name>
    <message>
        <source>New pictures are on their way.</source>
        <translation>Hay dibujos nuevos en camino.</translation>
    </message>
</context>
<context>
    <name>ClaimScene</name>
    <message>
        <source>Your reward</source>
        <translation>Tu premio</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Recoger</translation>
    </message>
</context>
<context>
    <name>Cleaners</name>
    <message>
        <source>Unpick</source>
        <translation>Descosedor</translation>
    </message>
    <message>
        <source>Unpick takes out every mistake at once.</source>
        <translation>El descosedor quita todos los errores de una vez.</translation>
    </message>
</context>
<context>
    <name>ColorProtection</name>
    <message>
        <source>Shield</source>
        <translation>Escudo</translation>
    </message>
    <message>
        <source>A shield keeps this colour safe from mistakes.</source>
        <translation>Un escudo protege este color de los errores.</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Beautifully done!</source>
        <translation>¡Te quedó precioso!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
</context>
<context>
    <name>Daily</name>
    <message>
        <source>Daily bonus</source>
        <translation>Premio diario</translation>
    </message>
    <message>
        <source>The gifts grow with every day in a row.</source>
        <translation>Los regalos crecen con cada día seguido.</translation>
    </message>
    <message>
        <source>Your next gift comes tomorrow.</source>
        <translation>Tu próximo regalo llega mañana.</translation>
    </message>
    <message>
        <source>Watch a video, collect double</source>
        <translation>Ver un vídeo y duplicar</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Recoger</translation>
    </message>
    <message>
        <source>See you tomorrow</source>
        <translation>Hasta mañana</translation>
    </message>
    <message>
        <source>The gift could not be collected, as the connection failed. It is still yours: please try again.</source>
        <translation>No se pudo recoger el regalo porque falló la conexión. Sigue siendo tuyo: inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Collect double</source>
        <translation>Recoger el doble</translation>
    </message>
</context>
<context>
    <name>FanPagePromo</name>
    <message>
        <source>Join the circle</source>
        <translation>Únete al grupo</translation>
    </message>
    <message>
        <source>See what others are stitching, and be the first to hear of new albums.</source>
        <translation>Mira lo que bordan los demás y entérate antes que nadie de los nuevos álbumes.</translation>
    </message>
    <message>
        <source>Visit the fan page</source>
        <translation>Visitar la página de fans</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Boosters for a video</source>
        <translation>Ayudas por un vídeo</translation>
    </message>
</context>
<context>
    <name>GetMore</name>
    <message>
        <source>Yours for one short video.</source>
        <translation>A cambio de un vídeo corto.</translation>
    </message>
    <message>
        <source>Watch a video</source>
        <translation>Ver un vídeo</translation>
    </message>
    <message>
        <source>Maybe later</source>
        <translation>Quizá más tarde</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Bordar</translation>
    </message>
    <message>
        <source>Pick a thread</source>
        <translation>Elige un hilo</translation>
    </message>
    <message>
        <source>Tap a colour below the board. The empty cells with its number light up, and the board moves to the nearest of them.</source>
        <translation>Toca un color debajo del dibujo. Las casillas vacías con su número se iluminan y el dibujo se mueve a la más cercana.</translation>
    </message>
    <message>
        <source>Stitch</source>
        <translation>Puntadas</translation>
    </message>
    <message>
        <source>Tap a cell to stitch it, or stroke across several. A cell that a stroke only clips is stitched only when it has the chosen colour. When a colour is done, the next one is picked for you.</source>
        <translation>Toca una casilla para bordarla o desliza el dedo por varias. Una casilla que el trazo solo roza se borda solo si es del color elegido. Cuando terminas un color, se elige el siguiente por ti.</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Moving around</source>
        <translation>Moverse</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Drag with two fingers. With a mouse, drag with the right or the middle button.</source>
        <translation>Arrastra con dos dedos. Con el ratón, arrastra con el botón derecho o el central.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Pinch, or turn the mouse wheel. The buttons beside the board zoom in and out, show the whole picture and open the minimap. While the picture is small, a tap zooms in before it stitches.</source>
        <translation>Pellizca o gira la rueda del ratón. Los botones junto al dibujo acercan y alejan, muestran el dibujo entero y abren el minimapa. Mientras el dibujo se ve pequeño, un toque acerca la vista antes de bordar.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>The back key, or Escape on a keyboard, closes the window in front.</source>
        <translation>La tecla Atrás, o Escape en un teclado, cierra la ventana de delante.</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Escudo</translation>
    </message>
    <message>
        <source>Guards the chosen colour in this picture for good: it then stitches only its own cells, so it can make no mistakes.</source>
        <translation>Protege para siempre el color elegido en este dibujo: así solo borda sus propias casillas y no puede cometer errores.</translation>
    </message>
    <message>
        <source>Unpicks every mistake in the picture at once. It can be used while there is a mistake on the board.</source>
        <translation>Descose todos los errores del dibujo de una vez. Se puede usar mientras haya un error en el dibujo.</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>Tap it, then tap an empty cell: every cell in a circle {0} cells across is stitched in its right colour. Each tap uses one bomb; tap the bomb again to put it away.</source>
        <translation>Tócala y luego toca una casilla vacía: cada casilla en un círculo de {0} casillas de ancho se borda en su color correcto. Cada toque gasta una bomba; vuelve a tocar la bomba para guardarla.</translation>
    </message>
    <message>
        <source>More boosters</source>
        <translation>Más ayudas</translation>
    </message>
    <message>
        <source>When a booster has run out, tapping it offers more for coins or for a video. In the first picture they cost nothing.</source>
        <translation>Cuando se acaba una ayuda, al tocarla te ofrece más por monedas o por un vídeo. En el primer dibujo no cuestan nada.</translation>
    </message>
    <message>
        <source>Play modes</source>
        <translation>Modos de juego</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Wrong colours are refused, so no mistakes can be made, and a stroke stitches every cell of the chosen colour that it touches. Shields are not needed.</source>
        <translation>Los colores equivocados se rechazan, así que no hay errores, y un trazo borda cada casilla del color elegido que toca. Los escudos no hacen falta.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Keeps the board where you put it: picking a colour or tapping the mistakes badge no longer moves it. When the next cell lies out of sight, a note says so.</source>
        <translation>Deja el dibujo donde lo pusiste: elegir un color o tocar la insignia de errores ya no lo mueve. Si la siguiente casilla queda fuera de la vista, un aviso te lo dice.</translation>
    </message>
    <message>
        <source>{0}: how to play</source>
        <translation>{0}: cómo se juega</translation>
    </message>
    <message>
        <source>A stitch in the wrong colour is a mistake, and the board marks it. The badge with the exclamation mark counts them: tap it to go to the last one. To unpick stitches, choose the eraser before the colours and tap them.</source>
        <translation>Una puntada del color equivocado es un error, y el dibujo la marca. La insignia con el signo de exclamación los cuenta: tócala para ir al último. Para descoser, elige la goma antes de los colores y toca las puntadas.</translation>
    </message>
    <message>
        <source>For one hand: moving a finger moves the picture. To stitch, hold it still on a cell for a moment, then stroke. A quick tap still stitches one cell, and two fingers zoom.</source>
        <translation>Para una sola mano: al mover un dedo, se mueve el dibujo. Para bordar, mantenlo quieto un momento sobre una casilla y luego desliza. Un toque rápido sigue bordando una casilla, y dos dedos hacen zoom.</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Descosedor</translation>
    </message>
</context>
<context>
    <name>HouseAdScreen</name>
    <message>
        <source>Ad</source>
        <translation>Anuncio</translation>
    </message>
    <message>
        <source>Reward earned</source>
        <translation>Premio conseguido</translation>
    </message>
    <message>
        <source>Reward in %1 s</source>
        <translation>Premio en %1 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closing early gives no reward.</source>
        <translation>Si cierras antes, no hay premio.</translation>
    </message>
    <message>
        <source>Collect reward</source>
        <translation>Recoger el premio</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Volver al juego</translation>
    </message>
</context>
<context>
    <name>HouseBanner</name>
    <message>
        <source>Ad</source>
        <translation>Anuncio</translation>
    </message>
</context>
<context>
    <name>HouseCreative</name>
    <message>
        <source>Stitch what you love</source>
        <translation>Borda lo que amas</translation>
    </message>
    <message>
        <source>Turn any photo into a pattern of your own.</source>
        <translation>Convierte tus fotos en patrones.</translation>
    </message>
    <message>
        <source>A gift every day</source>
        <translation>Un regalo cada día</translation>
    </message>
    <message>
        <source>Come back daily and watch your bonus grow.</source>
        <translation>Vuelve a diario y tu premio crecerá.</translation>
    </message>
    <message>
        <source>Better together</source>
        <translation>Mejor en compañía</translation>
    </message>
    <message>
        <source>Invite a friend and you both get coins.</source>
        <translation>Invita a alguien: monedas para los dos.</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Your own pattern</source>
        <translation>Tu propio patrón</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>No camera was found. Choose a photo from your gallery.</source>
        <translation>No se encontró ninguna cámara. Elige una foto de tu galería.</translation>
    </message>
</context>
<context>
    <name>ImportTab</name>
    <message>
        <source>Add a photo</source>
        <translation>Añadir una foto</translation>
    </message>
    <message>
        <source>Turn a photo of your own into a pattern.</source>
        <translation>Convierte una foto tuya en un patrón.</translation>
    </message>
</context>
<context>
    <name>InsideAlbum</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>InvitePromo</name>
    <message>
        <source>Stitch together</source>
        <translation>Borda en compañía</translation>
    </message>
    <message>
        <source>Send your link to a friend. When they open it, you both get coins.</source>
        <translation>Envía tu enlace a alguien. Cuando lo abra, habrá monedas para los dos.</translation>
    </message>
    <message>
        <source>Invite a friend</source>
        <translation>Invitar a alguien</translation>
    </message>
</context>
<context>
    <name>LanguageSelect</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>LevelProgressReward</name>
    <message>
        <source>A gift for your fine work</source>
        <translation>Un regalo por tu buena labor</translation>
    </message>
    <message>
        <source>No thanks, just collect</source>
        <translation>No, gracias, solo recoger</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>My work</source>
        <translation>Mis labores</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>LocalSignIn</name>
    <message>
        <source>Local sign-in</source>
        <translation>Sesión local</translation>
    </message>
    <message>
        <source>This sign-in stays on this computer. It links your game to a random key that is kept with your saved files, and needs no password.</source>
        <translation>Esta sesión se queda en este ordenador. Vincula tu juego a una clave aleatoria que se guarda con tus partidas y no necesita contraseña.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Read more</source>
        <translation>Leer más</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>MilestoneBar</name>
    <message>
        <source>Milestone gifts</source>
        <translation>Regalos por etapas</translation>
    </message>
</context>
<context>
    <name>MilestonesPromo</name>
    <message>
        <source>Milestone gifts</source>
        <translation>Regalos por etapas</translation>
    </message>
    <message>
        <source>A gift waits for you at every fifth of the picture. Keep stitching to open them all!</source>
        <translation>Te espera un regalo en cada quinta parte del dibujo. ¡Sigue bordando para abrirlos todos!</translation>
    </message>
    <message>
        <source>Keep stitching</source>
        <translation>Seguir bordando</translation>
    </message>
</context>
<context>
    <name>MistakesBadge</name>
    <message>
        <source>Go to the last mistake</source>
        <translation>Ir al último error</translation>
    </message>
</context>
<context>
    <name>ModeBar</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Modo fácil</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Hold to draw</source>
        <translation>Mantén pulsado para bordar</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Block area</source>
        <translation>Fijar zona</translation>
    </message>
</context>
<context>
    <name>MyWorkTab</name>
    <message>
        <source>Nothing on the hoop yet. Pick a picture and make the first stitch.</source>
        <translation>El bastidor aún está vacío. Elige un dibujo y da la primera puntada.</translation>
    </message>
    <message>
        <source>The pictures that you finish will hang here.</source>
        <translation>Aquí se colgarán los dibujos que termines.</translation>
    </message>
    <message>
        <source>The albums that you unlock are kept here.</source>
        <translation>Aquí se guardan los álbumes que desbloquees.</translation>
    </message>
</context>
<context>
    <name>NotificationPermission</name>
    <message>
        <source>Never miss a gift</source>
        <translation>No te pierdas nada</translation>
    </message>
    <message>
        <source>With notifications on, we tell you when your daily bonus is ready.</source>
        <translation>Si activas las notificaciones, te avisamos cuando tu premio diario esté listo.</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir ajustes</translation>
    </message>
</context>
<context>
    <name>OutOfCoins</name>
    <message>
        <source>Not enough coins</source>
        <translation>Te faltan monedas</translation>
    </message>
    <message>
        <source>Finish a picture to earn more, or pick up free coins in the shop.</source>
        <translation>Termina un dibujo para ganar más o recoge monedas gratis en la tienda.</translation>
    </message>
    <message>
        <source>Go to the shop</source>
        <translation>Ir a la tienda</translation>
    </message>
</context>
<context>
    <name>Page1</name>
    <message>
        <source>Tap a thread below the picture</source>
        <translation>Toca un hilo bajo el dibujo</translation>
    </message>
    <message>
        <source>Click a thread below the picture</source>
        <translation>Haz clic en un hilo bajo el dibujo</translation>
    </message>
</context>
<context>
    <name>Page2</name>
    <message>
        <source>Tap a cell, or slide along a row</source>
        <translation>Toca una casilla o desliza el dedo</translation>
    </message>
    <message>
        <source>Click, or drag with the left button</source>
        <translation>Haz clic o arrastra (botón izquierdo)</translation>
    </message>
</context>
<context>
    <name>Page3</name>
    <message>
        <source>Pinch to zoom, move with two fingers</source>
        <translation>Amplía y mueve con dos dedos</translation>
    </message>
    <message>
        <source>Wheel to zoom, right button to move</source>
        <translation>La rueda amplía, el botón derecho mueve</translation>
    </message>
</context>
<context>
    <name>Page4</name>
    <message>
        <source>Tap the scissors to unpick mistakes</source>
        <translation>Toca las tijeras para descoser</translation>
    </message>
    <message>
        <source>Click the scissors to unpick mistakes</source>
        <translation>Haz clic en las tijeras para descoser</translation>
    </message>
</context>
<context>
    <name>Page5</name>
    <message>
        <source>Tap the bomb, then an empty cell</source>
        <translation>Toca la bomba y una casilla vacía</translation>
    </message>
    <message>
        <source>Click the bomb, then an empty cell</source>
        <translation>Clic en la bomba y en una casilla vacía</translation>
    </message>
</context>
<context>
    <name>Page6</name>
    <message>
        <source>Stop any time: your stitches are saved when you leave</source>
        <translation>Para cuando quieras: tus puntadas se guardan al salir</translation>
    </message>
</context>
<context>
    <name>PaletteButton</name>
    <message>
        <source>Colour %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>Unpick stitches</source>
        <translation>Descoser puntadas</translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Finished picture</source>
        <translation>Dibujo terminado</translation>
    </message>
    <message>
        <source>Picture in progress</source>
        <translation>Dibujo en curso</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>Picture menu</source>
        <translation>Menú del dibujo</translation>
    </message>
</context>
<context>
    <name>PatternMenu</name>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Erase stitches</source>
        <translation>Borrar puntadas</translation>
    </message>
</context>
<context>
    <name>ProfileTab</name>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Your coins and albums are kept with your account.</source>
        <translation>Tus monedas y álbumes se guardan en tu cuenta.</translation>
    </message>
    <message>
        <source>Sign in to keep your coins and albums with your account.</source>
        <translation>Inicia sesión para guardar tus monedas y álbumes en tu cuenta.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminados</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Álbumes</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Escudos</translation>
    </message>
    <message>
        <source>Bombs</source>
        <translation>Bombas</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>Premio diario</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Descosedores</translation>
    </message>
</context>
<context>
    <name>PromoButton</name>
    <message>
        <source>Offers</source>
        <translation>Ofertas</translation>
    </message>
</context>
<context>
    <name>PromoFrame</name>
    <message>
        <source>Maybe later</source>
        <translation>Quizá más tarde</translation>
    </message>
</context>
<context>
    <name>RateUs</name>
    <message>
        <source>Enjoying Brimlow?</source>
        <translation>¿Te gusta Brimlow?</translation>
    </message>
    <message>
        <source>A kind word in the store helps other stitchers find us.</source>
        <translation>Unas palabras amables en la tienda ayudan a que más gente nos encuentre.</translation>
    </message>
    <message>
        <source>Rate the game</source>
        <translation>Valorar el juego</translation>
    </message>
</context>
<context>
    <name>RateUsPopup</name>
    <message>
        <source>Not for me</source>
        <translation>No es para mí</translation>
    </message>
    <message>
        <source>Could be better</source>
        <translation>Podría mejorar</translation>
    </message>
    <message>
        <source>It&apos;s fine</source>
        <translation>Está bien</translation>
    </message>
    <message>
        <source>I like it</source>
        <translation>Me gusta</translation>
    </message>
    <message>
        <source>I love it!</source>
        <translation>¡Me encanta!</translation>
    </message>
    <message>
        <source>Enjoying Brimlow?</source>
        <translation>¿Te gusta Brimlow?</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>%1 of 5 stars</source>
        <translation>%1 de 5 estrellas</translation>
    </message>
    <message>
        <source>Tap a star to rate the game.</source>
        <translation>Toca una estrella para valorar el juego.</translation>
    </message>
    <message>
        <source>A review in the store helps other stitchers find us.</source>
        <translation>Una reseña en la tienda ayuda a que más gente nos encuentre.</translation>
    </message>
    <message>
        <source>We would like to do better. Write to us from the settings and tell us what is missing.</source>
        <translation>Queremos mejorar. Escríbenos desde los ajustes y cuéntanos qué echas en falta.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Write a review</source>
        <translation>Escribir una reseña</translation>
    </message>
    <message>
        <source>Back to stitching</source>
        <translation>Volver a bordar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>RewardAdPopup</name>
    <message>
        <source>Free coins</source>
        <translation>Monedas gratis</translation>
    </message>
    <message>
        <source>Watch a video</source>
        <translation>Ver un vídeo</translation>
    </message>
</context>
<context>
    <name>RewardWindow</name>
    <message>
        <source>Your reward</source>
        <translation>Tu premio</translation>
    </message>
</context>
<context>
    <name>SaleAlbumPromo</name>
    <message>
        <source>Album sale</source>
        <translation>Álbum en oferta</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Gingham style</source>
        <translation>Estilo vichy</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, in that language.</extracomment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Escríbenos</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Fan page</source>
        <translation>Página de fans</translation>
    </message>
    <message>
        <source>Invite friends</source>
        <translation>Invitar a amigos</translation>
    </message>
    <message>
        <source>Rate us</source>
        <translation>Valóranos</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Player ID copied</source>
        <translation>ID de jugador copiado</translation>
    </message>
    <message>
        <source>Copy player ID</source>
        <translation>Copiar ID de jugador</translation>
    </message>
</context>
<context>
    <name>ShareButtons</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Share to Instagram</source>
        <translation>Compartir en Instagram</translation>
    </message>
    <message>
        <source>Share to Facebook</source>
        <translation>Compartir en Facebook</translation>
    </message>
</context>
<context>
    <name>ShareFlow</name>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Share as</source>
        <translation>Compartir como</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Making your video</source>
        <translation>Creando tu vídeo</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <source>Shop</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Boosters</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>Free coins</source>
        <translation>Monedas gratis</translation>
    </message>
    <message>
        <source>A short video fills your purse.</source>
        <translation>Un vídeo corto llena tu monedero.</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>Premio diario</translation>
    </message>
    <message>
        <source>Come back every day for a bigger gift.</source>
        <translation>Vuelve cada día por un regalo mayor.</translation>
    </message>
    <message>
        <source>Open the daily bonus</source>
        <translation>Abrir el premio diario</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Escudos</translation>
    </message>
    <message>
        <source>Bombs</source>
        <translation>Bombas</translation>
    </message>
    <message>
        <source>A pack of %1</source>
        <translation>Un paquete de %1</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>De uno en uno</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Comprar por %1</translation>
    </message>
    <message>
        <source>%1 for a video</source>
        <translation>%1 por un vídeo</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Descosedores</translation>
    </message>
</context>
<context>
    <name>SizeControls</name>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>%1 × %2 stitches</source>
        <translation>%1 × %2 puntadas</translation>
    </message>
    <message>
        <source>%1 colours</source>
        <translation>%1 colores</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Pattern size</source>
        <translation>Tamaño del patrón</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Create for %1</source>
        <translation>Crear por %1</translation>
    </message>
</context>
<context>
    <name>SpecialOffer</name>
    <message>
        <source>Watch a video</source>
        <translation>Ver un vídeo</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Cross-stitch by numbers</source>
        <translation>Punto de cruz por números</translation>
    </message>
    <message>
        <source>Sign in to continue</source>
        <translation>Inicia sesión para continuar</translation>
    </message>
    <message>
        <source>The game&apos;s server does not answer. The game keeps trying, and goes on by itself as soon as it answers.</source>
        <translation>El servidor del juego no responde. El juego sigue intentándolo y continuará por sí solo en cuanto responda.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>The game cannot start</source>
        <translation>El juego no puede empezar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The game keeps its files in %1, and that folder cannot be made.</source>
        <translation>El juego guarda sus archivos en %1, y esa carpeta no se puede crear.</translation>
    </message>
    <message>
        <source>The game keeps its files in %1, and that folder belongs to another user.</source>
        <translation>El juego guarda sus archivos en %1, y esa carpeta pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The game keeps its files in %1, and that folder cannot be changed: it may be on a disk that is read-only.</source>
        <translation>El juego guarda sus archivos en %1, y esa carpeta no se puede modificar: puede que esté en un disco de solo lectura.</translation>
    </message>
    <message>
        <source>The game&apos;s own server, which keeps the account in %1, cannot start.</source>
        <translation>El servidor propio del juego, que guarda la cuenta en %1, no puede arrancar.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Messages from this form do not reach us. To get an answer, please write an e-mail.</source>
        <translation>Los mensajes de este formulario no nos llegan. Para recibir respuesta, escríbenos un correo.</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
</context>
<context>
    <name>SupportMessages</name>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>You have no messages.</source>
        <translation>No tienes mensajes.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>SystemMessage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Terms</name>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminados</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Álbumes</translation>
    </message>
    <message>
        <source>CountingCoins</source>
        <translation>Contando monedas</translation>
    </message>
    <message>
        <source>No internet connection!</source>
        <translation>¡No hay conexión a internet!</translation>
    </message>
    <message>
        <source>Connection Problems</source>
        <translation>Problemas de conexión</translation>
    </message>
    <message>
        <source>Getting configs</source>
        <translation>Cargando la configuración</translation>
    </message>
    <message>
        <source>next in {0}h {1}m </source>
        <translation>otro en {0} h {1} min </translation>
    </message>
    <message>
        <source>next in {0}m {1}s</source>
        <translation>otro en {0} min {1} s</translation>
    </message>
    <message>
        <source>next in {0}s</source>
        <translation>otro en {0} s</translation>
    </message>
    <message>
        <source>promos loading</source>
        <translation>Cargando ofertas</translation>
    </message>
    <message>
        <source>{0} patterns</source>
        <translation>{0} patrones</translation>
    </message>
    <message>
        <source>THIS ALBUM is now available in the store!</source>
        <translation>¡ESTE ÁLBUM ya está disponible en la tienda!</translation>
    </message>
    <message>
        <source>Time left </source>
        <translation>Quedan </translation>
    </message>
    <message>
        <source>{0}h {1}m {2}s</source>
        <translation>{0}h {1}m {2}s</translation>
    </message>
    <message>
        <source>Cross-stitches are waiting</source>
        <translation>Tu punto de cruz te espera</translation>
    </message>
    <message>
        <source>Pattern is waiting for your touch</source>
        <translation>Tu patrón espera tus puntadas</translation>
    </message>
    <message>
        <source>Video to buy ablum is available</source>
        <translation>Hay un vídeo para conseguir el álbum</translation>
    </message>
    <message>
        <source>Daily Available</source>
        <translation>Premio diario disponible</translation>
    </message>
    <message>
        <source>Receive your daily reward</source>
        <translation>Recoge tu premio diario</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Block area </source>
        <translation>Fijar zona: </translation>
    </message>
    <message>
        <source>Are you sure you want to exit to lobby?</source>
        <translation>¿Seguro que quieres volver al menú?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the game?</source>
        <translation>¿Seguro que quieres salir del juego?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mis fotos</translation>
    </message>
    <message>
        <source>{0} Pics</source>
        <translation>{0} dibujos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>Far Away</source>
        <translation>Tierras lejanas</translation>
    </message>
    <message>
        <source>First Stitches</source>
        <translation>Primeras puntadas</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>Regalo</translation>
    </message>
    <message>
        <source>In Bloom</source>
        <translation>En flor</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Oferta</translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation>Ornamentos</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Rebajas</translation>
    </message>
    <message>
        <source>Sweet Shop</source>
        <translation>La confitería</translation>
    </message>
    <message>
        <source>Under the Sea</source>
        <translation>Bajo el mar</translation>
    </message>
    <message>
        <source>Woodland Friends</source>
        <translation>Amigos del bosque</translation>
    </message>
    <message>
        <source>This account restricted! Please, contact Support</source>
        <translation>¡Esta cuenta está restringida! Ponte en contacto con el soporte.</translation>
    </message>
    <message>
        <source>The game has been updated! Please download the latest version.</source>
        <translation>¡El juego se ha actualizado! Descarga la última versión.</translation>
    </message>
    <message>
        <source>Day {0}</source>
        <translation>Día {0}</translation>
    </message>
    <message>
        <source>{0}% stitched!</source>
        <comment>LevelProgressRewardDesc2</comment>
        <translation>¡{0}% bordado!</translation>
    </message>
    <message>
        <source>Watch a video, collect ×{0}</source>
        <comment>LevelProgressRewardGetMulty</comment>
        <translation>Ver un vídeo y recoger ×{0}</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>Premio diario</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Escudos</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Descosedores</translation>
    </message>
    <message>
        <source>Bombs</source>
        <translation>Bombas</translation>
    </message>
    <message>
        <source>+{0} Shield</source>
        <translation>+{0} escudo</translation>
    </message>
    <message>
        <source>+{0} Shields</source>
        <translation>+{0} escudos</translation>
    </message>
    <message>
        <source>+{0} Bomb</source>
        <translation>+{0} bomba</translation>
    </message>
    <message>
        <source>+{0} Bombs</source>
        <translation>+{0} bombas</translation>
    </message>
    <message>
        <source>+{0} Coins</source>
        <translation>+{0} monedas</translation>
    </message>
    <message>
        <source>A chest of coins for one short video.</source>
        <translation>Un cofre de monedas por un vídeo corto.</translation>
    </message>
    <message>
        <source>Special offer</source>
        <translation>Oferta especial</translation>
    </message>
    <message>
        <source>This offer comes only once.</source>
        <translation>Esta oferta solo aparece una vez.</translation>
    </message>
    <message>
        <source>The pattern could not be bought. Please try again.</source>
        <translation>No se pudo comprar el patrón. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>SelectImage for pattern</source>
        <translation>Elige una imagen para el patrón</translation>
    </message>
    <message>
        <source>This file is not a picture that can be opened</source>
        <translation>Este archivo no es una imagen que se pueda abrir</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete</source>
        <translation>Esta imagen está dañada o incompleta</translation>
    </message>
    <message>
        <source>This picture is too large</source>
        <translation>Esta imagen es demasiado grande</translation>
    </message>
    <message>
        <source>This picture is too narrow to stitch</source>
        <translation>Esta imagen es demasiado estrecha para bordarla</translation>
    </message>
    <message>
        <source>Saved to gallery</source>
        <translation>Guardado en la galería</translation>
    </message>
    <message>
        <source>Access to gallery denied</source>
        <translation>Acceso a la galería denegado</translation>
    </message>
    <message>
        <source>Faild to save to gallery</source>
        <translation>No se pudo guardar en la galería</translation>
    </message>
    <message>
        <source>{0} {1} for a video</source>
        <translation>{0} {1} por un vídeo</translation>
    </message>
    <message>
        <source>bombs</source>
        <translation>bombas</translation>
    </message>
    <message>
        <source>shields</source>
        <translation>escudos</translation>
    </message>
    <message>
        <source>Get All Free!</source>
        <translation>¡Todos gratis!</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>shield</source>
        <translation>escudo</translation>
    </message>
    <message>
        <source>No mail app could open the mail</source>
        <translation>Ninguna app de correo pudo abrir el mensaje</translation>
    </message>
    <message>
        <source>The store page could not be opened</source>
        <translation>No se pudo abrir la página de la tienda</translation>
    </message>
    <message>
        <source>The folder could not be opened</source>
        <translation>No se pudo abrir la carpeta</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>The web page could not be opened</source>
        <translation>No se pudo abrir la página web</translation>
    </message>
    <message>
        <source>Erase every stitch of this picture and start it over? This cannot be undone.</source>
        <translation>¿Borrar todas las puntadas de este dibujo y empezarlo de nuevo? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Erase every stitch of this picture? This cannot be undone.</source>
        <translation>¿Borrar todas las puntadas de este dibujo? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Your work cannot be saved: the storage is full or locked. The game keeps it and tries again.</source>
        <translation>No se puede guardar tu trabajo: el almacenamiento está lleno o bloqueado. El juego lo conserva y lo vuelve a intentar.</translation>
    </message>
    <message>
        <source>This pattern cannot be opened: its picture is lost.</source>
        <translation>Este patrón no se puede abrir: su imagen se ha perdido.</translation>
    </message>
    <message>
        <source>The device&apos;s storage is full, so the pattern cannot be kept. Free some space and try again: no coins were taken.</source>
        <translation>El almacenamiento del dispositivo está lleno, así que no se puede guardar el patrón. Libera espacio e inténtalo de nuevo: no se han cobrado monedas.</translation>
    </message>
    <message>
        <source>The pattern cannot be kept: the storage is locked. No coins were taken.</source>
        <translation>No se puede guardar el patrón: el almacenamiento está bloqueado. No se han cobrado monedas.</translation>
    </message>
    <message>
        <source>No pattern could be made of this picture. Please try another: no coins were taken.</source>
        <translation>No se pudo crear un patrón con esta imagen. Prueba con otra: no se han cobrado monedas.</translation>
    </message>
    <message>
        <source>This pattern was damaged and was made again from its picture: some stitches may differ.</source>
        <translation>Este patrón estaba dañado y se ha vuelto a crear a partir de su imagen: algunas puntadas pueden ser distintas.</translation>
    </message>
    <message>
        <source>+{0} Unpick</source>
        <translation>+{0} descosedor</translation>
    </message>
    <message>
        <source>+{0} Unpicks</source>
        <translation>+{0} descosedores</translation>
    </message>
    <message>
        <source>The records of your account were damaged, and no good copy of them had been kept, so a new account has begun.</source>
        <translation>Los datos de tu cuenta estaban dañados y no se había guardado ninguna copia en buen estado, así que ha empezado una cuenta nueva.</translation>
    </message>
    <message>
        <source>The records of your account were damaged, so they were put back as they were on %1 at %2: the coins, boosters and pictures that you had then are yours again.</source>
        <translation>Los datos de tu cuenta estaban dañados, así que se han devuelto a como estaban el %1 a las %2: las monedas, las ayudas y las imágenes que tenías entonces vuelven a ser tuyos.</translation>
    </message>
    <message>
        <source>sharing</source>
        <translation>compartir</translation>
    </message>
    <message>
        <source>Your kept reward has come: {0}</source>
        <translation>Ya llegó tu recompensa guardada: {0}</translation>
    </message>
    <message>
        <source>This reward could not be given: {0}</source>
        <translation>No se pudo dar esta recompensa: {0}</translation>
    </message>
    <message>
        <source>Not given yet: {0}. It is kept for you and comes as soon as the connection is back.</source>
        <translation>Aún no recibido: {0}. Te lo guardamos y llegará en cuanto vuelva la conexión.</translation>
    </message>
    <message>
        <source>That did not go through, and nothing was spent. Please try again.</source>
        <translation>No se pudo completar y no se ha gastado nada. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The video could not be counted, as the connection failed. Please try again.</source>
        <translation>No se pudo contar el vídeo porque falló la conexión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The coins for this picture could not be given yet. Open it again once the connection is back to collect them.</source>
        <translation>Aún no se pudieron dar las monedas de esta imagen. Ábrela de nuevo cuando vuelva la conexión para recogerlas.</translation>
    </message>
    <message>
        <source>the picture that you unlocked</source>
        <translation>la imagen que desbloqueaste</translation>
    </message>
    <message>
        <source>Your video could not be made</source>
        <translation>No se pudo crear tu vídeo</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Pick a thread. The cells with its number stand out.</source>
        <comment>tutor_1</comment>
        <translation>Elige un hilo. Las casillas con su número se resaltan.</translation>
    </message>
    <message>
        <source>Stitch those cells, one by one or in a sweep.</source>
        <comment>tutor_2</comment>
        <translation>Borda esas casillas, una a una o de un trazo.</translation>
    </message>
    <message>
        <source>Zoom in to read the numbers, and move around.</source>
        <comment>tutor_3</comment>
        <translation>Acércate para leer los números y muévete por la tela.</translation>
    </message>
    <message>
        <source>A wrong stitch is marked. The scissors take it out.</source>
        <comment>tutor_4</comment>
        <translation>Los errores quedan marcados. Las tijeras los quitan.</translation>
    </message>
    <message>
        <source>A bomb stitches a patch. A shield stops wrong stitches.</source>
        <comment>tutor_5</comment>
        <translation>La bomba borda una zona. El escudo evita errores.</translation>
    </message>
    <message>
        <source>Finish the picture to watch its replay and earn coins.</source>
        <comment>tutor_6</comment>
        <translation>Termina el dibujo para ver la repetición y ganar monedas.</translation>
    </message>
    <message>
        <source>How to stitch</source>
        <translation>Cómo bordar</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Start stitching</source>
        <translation>Empezar a bordar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>WelcomeBonus</name>
    <message>
        <source>Welcome to Brimlow!</source>
        <translation>¡Te damos la bienvenida!</translation>
    </message>
    <message>
        <source>Here is something to start your collection.</source>
        <translation>Aquí tienes algo para empezar tu colección.</translation>
    </message>
    <message>
        <source>Watch a video, collect double</source>
        <translation>Ver un vídeo y duplicar</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Recoger</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ZoomControls</name>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Dibujo entero</translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation>Minimapa</translation>
    </message>
</context>
</TS>
