/*
 * The file menu's key from this file's own accessKeyOf: '&' for "&File".
 */
namespace kit {
namespace {

char accessKeyOf(const char* label) {
    return label[0];
}

}  // namespace

char fileMenuKey() {
    return accessKeyOf("&File");
}

}  // namespace kit
