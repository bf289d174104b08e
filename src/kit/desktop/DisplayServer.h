#pragma once
// Whether the X server of a display still takes connections, as its socket finds it, without a word of
// the protocol: one amid its reset does (it drops a connection that comes meanwhile), one that ended does
// not. Only a local display (DISPLAY ":N" or "unix:N", with a screen or without) is looked at; one of
// another form (a remote display) is taken to, and a question to it finds out.
namespace kit::desktop {

bool displayServerListens(const char* display);  // display: DISPLAY; null when unset

}  // namespace kit::desktop
