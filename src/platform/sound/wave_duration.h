#pragma once
// How long a sound file plays, read from its RIFF/WAVE header: lets a
// short-lived process wait for the end of a sound it started before exiting
// (which would cut it off).
#include <chrono>
#include <optional>
#include <string>

namespace qsc {

// The data chunk's size over the format's byte rate; nullopt when the file
// cannot be read or is not a WAVE file with both chunks.
std::optional<std::chrono::milliseconds> WaveDuration(const std::string& path);

}  // namespace qsc
