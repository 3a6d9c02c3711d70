import Brimlow.Lobby

// The tab button as the object pool hands it out.
TabChip {}
