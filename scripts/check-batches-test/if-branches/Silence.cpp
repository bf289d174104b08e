/*
 * Silence level 0 from a static volume(), built only without VX_SOUND.
 */
#ifndef VX_SOUND
static int volume() {
    return 0;
}

int silenceLevel() {
    return volume();
}
#endif
