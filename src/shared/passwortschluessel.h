#pragma once

// The key with which the old FTP password files were scrambled, as the
// program has always had it. The key itself is a setting
// (Passwortschluessel(), settings/passwort.h) whose value defaults to this;
// it serves only to read those files once so their passwords can move into
// the desktop keyring.
inline constexpr char Passwortschluessel_Vorgabe[] = "abcd";
