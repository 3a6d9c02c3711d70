import Brimlow.Lobby

// The album card as the object pool hands it out.
AlbumCard {}
