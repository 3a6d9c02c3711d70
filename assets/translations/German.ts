<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AlbumBought</name>
    <message>
        <source>Album unlocked!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start stitching</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumByAdPromo</name>
    <message>
        <source>Unlock it for free</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumCard</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumCount</name>
    <message>
        <source>%2 of %1 done</source>
        <comment>completed2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <comment>pictures</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumOffer</name>
    <message>
        <source>About this album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch ads %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go online to unlock it with ads.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumPromoWindow</name>
    <message>
        <source>Watch a video (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This album is yours.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppDetailsSheet</name>
    <message>
        <source>App settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this computer, reminders come while the game is open or minimised.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoosterBar</name>
    <message>
        <source>Shield this colour from mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch a whole area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueTab</name>
    <message>
        <source>The albums will be here as soon as you are online.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryPage</name>
    <message>
        <source>New pictures are on their way.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Beautifully done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FanPagePromo</name>
    <message>
        <source>Join the circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what others are stitching, and be the first to hear of new albums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the fan page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseAdScreen</name>
    <message>
        <source>Ad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward earned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward in %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing early gives no reward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseBanner</name>
    <message>
        <source>Ad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseCreative</name>
    <message>
        <source>Stitch what you love</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn any photo into a pattern of your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gift every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Come back daily and watch your bonus grow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite a friend and you both get coins.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportTab</name>
    <message>
        <source>Add a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn a photo of your own into a pattern.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsideAlbum</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvitePromo</name>
    <message>
        <source>Stitch together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send your link to a friend. When they open it, you both get coins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite a friend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSelect</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalSignIn</name>
    <message>
        <source>Local sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sign-in stays on this computer. It links your game to a random key that is kept with your saved files, and needs no password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Read more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MilestoneBar</name>
    <message>
        <source>Milestone gifts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MilestonesPromo</name>
    <message>
        <source>Milestone gifts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gift waits for you at every fifth of the picture. Keep stitching to open them all!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep stitching</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MistakesBadge</name>
    <message>
        <source>Go to the last mistake</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeBar</name>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyWorkTab</name>
    <message>
        <source>Nothing on the hoop yet. Pick a picture and make the first stitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures that you finish will hang here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The albums that you unlock are kept here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationPermission</name>
    <message>
        <source>Never miss a gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With notifications on, we tell you when your daily bonus is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page1</name>
    <message>
        <source>Tap a thread below the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a thread below the picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page2</name>
    <message>
        <source>Tap a cell, or slide along a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click, or drag with the left button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page3</name>
    <message>
        <source>Pinch to zoom, move with two fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel to zoom, right button to move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page4</name>
    <message>
        <source>Tap the scissors to unpick mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the scissors to unpick mistakes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page5</name>
    <message>
        <source>Tap the bomb, then an empty cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the bomb, then an empty cell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page6</name>
    <message>
        <source>Leave any time: every stitch is saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteButton</name>
    <message>
        <source>Colour %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpick stitches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pattern</name>
    <message>
        <source>Finished picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternMenu</name>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileTab</name>
    <message>
        <source>Signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your coins and albums are kept with your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to keep your coins and albums with your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bombs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PromoButton</name>
    <message>
        <source>Offers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PromoFrame</name>
    <message>
        <source>Maybe later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RateUs</name>
    <message>
        <source>Enjoying Brimlow?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A kind word in the store helps other stitchers find us.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate the game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RateUsPopup</name>
    <message>
        <source>Not for me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could be better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I like it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I love it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoying Brimlow?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 5 stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap a star to rate the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A review in the store helps other stitchers find us.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We would like to do better. Write to us from the settings and tell us what is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to stitching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaleAlbumPromo</name>
    <message>
        <source>Album sale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gingham style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, in that language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player ID copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy player ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpecialOffer</name>
    <message>
        <source>Watch a video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-stitch by numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages from this form do not reach us. To get an answer, please write an e-mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportMessages</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemMessage</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Terms</name>
    <message>
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CountingCoins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting configs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next in {0}h {1}m </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next in {0}m {1}s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next in {0}s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>promos loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THIS ALBUM is now available in the store!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0}h {1}m {2}s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-stitches are waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern is waiting for your touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video to buy ablum is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive your daily reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block area </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit to lobby?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{0} Pics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Stitches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Bloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweet Shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under the Sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodland Friends</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Pick a thread. The cells with its number stand out.</source>
        <comment>tutor_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitch those cells, one by one or in a sweep.</source>
        <comment>tutor_2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in to read the numbers, and move around.</source>
        <comment>tutor_3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A wrong stitch is marked. The scissors take it out.</source>
        <comment>tutor_4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bomb stitches a patch. A shield stops wrong stitches.</source>
        <comment>tutor_5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish the picture to watch its replay and earn coins.</source>
        <comment>tutor_6</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to stitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start stitching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomControls</name>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
