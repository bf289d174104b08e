// Both sources have a static volume(), in branches of which a target compiles only one: this target is
// built with VX_SOUND.
#ifdef VX_SOUND
static int volume() {
    return 3;
}

int soundLevel() {
    return volume();
}
#endif
