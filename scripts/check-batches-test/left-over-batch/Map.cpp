namespace kit {

int mapColumns(int width) {
    return width / 16;
}

}  // namespace kit
