// SPDX-License-Identifier: MIT
#pragma once

// Where the search provider lives on the session bus. The D-Bus service file,
// GNOME Shell's search provider file and KRunner's plugin file in packaging/
// name the same.
namespace numbrix::search {

inline constexpr char kServiceName[] = "org.example.Numbrix.SearchProvider";
inline constexpr char kGnomePath[] = "/org/example/Numbrix/SearchProvider";
inline constexpr char kKRunnerPath[] = "/org/example/Numbrix/KRunner";

// The program's desktop id, which is also its icon's name.
inline constexpr char kAppId[] = "org.example.Numbrix";

// The program's own name and object, which takes the answers to show.
inline constexpr char kProgramService[] = "org.example.Numbrix";
inline constexpr char kProgramPath[] = "/org/example/Numbrix";
inline constexpr char kProgramInterface[] = "org.example.Numbrix";

}  // namespace numbrix::search
