#pragma once
// The planning program's version, as the information box and "--version" show it.
inline constexpr char pontix_version[] = "5.5.8";
