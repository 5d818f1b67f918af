#pragma once
// The catalogue viewer's version, as its title and "--version" show it.
inline constexpr char catalogue2022_version[] = "5.4";
