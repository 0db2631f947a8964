#pragma once

class Albumtabelle;

// Remaking thumbnails from their files, free of the album window. A picture
// is read through the path layer (a drive-letter path is mapped onto the base
// directory, names are found without regard to case), image `Seite` of its
// file, decoded no larger than the album's cell, and entered again into its
// own slot with the file's length and the size its header states. Failures
// are told to the user, one message per picture; the picture then stays as
// it was.

// The middle button on thumbnail `index`: nothing for a placeholder; a
// picture whose file is gone is removed after a question.
void Bild_aktualisieren(Albumtabelle& alben, int album, int index);

// "Album &Refresh" and the size items: every picture from the last to the
// first, so that a removal passes over none; one question about all pictures
// whose files are gone. The album is marked changed, not saved.
void Album_auffrischen(Albumtabelle& alben, int album);
