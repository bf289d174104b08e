namespace kit {

int spriteSize() {
    return 16;
}

}  // namespace kit
