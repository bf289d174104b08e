// The public kit::accessKeyOf, and in Menu.cpp one of the same parameters in an unnamed namespace: where
// a batch has this source first, Menu.cpp's call is ambiguous.
namespace kit {

char accessKeyOf(const char* label) {
    while (*label != '\0' && *label != '&') {
        ++label;
    }
    return *label == '&' ? label[1] : '\0';
}

}  // namespace kit
