// Linked with every object of every layer (see CMakeLists.txt): the link fails
// when two of them define the same function, which linking from the layers'
// static libraries would silently let pass, keeping one of the two.
int main() { return 0; }
