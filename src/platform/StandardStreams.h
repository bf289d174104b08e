#pragma once
// The standard streams as a parent hands them over. One it closed (`<&- >&- 2>&-`) would be taken by the
// next file or connection that the program opens, as a descriptor takes the lowest number free, and a
// line for standard error would go into that file or connection.
namespace platform {

// Opens /dev/null as each of descriptors 0, 1 and 2 that is closed. First thing in the program, before
// anything opens a file or a connection. Without /dev/null (a bare chroot) they stay closed.
void openClosedStandardStreams();

}  // namespace platform
