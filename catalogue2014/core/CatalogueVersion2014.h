#pragma once
// The older catalogue viewer's version, as its information box and "--version" show it.
inline constexpr char catalogue2014_version[] = "5.0.6";
