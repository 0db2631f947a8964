#pragma once

// The key with which the old FTP password files were scrambled. It is a
// setting now, whose value defaults to this; it serves only to read those
// files once so their passwords can move into the desktop keyring. Both
// editions use the same key, because they share the password files.
inline constexpr char Passwortschluessel_Vorgabe[] = "abcd";
