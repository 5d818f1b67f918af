#pragma once
// What every placement form does when it closes, also while hidden: the
// editor canvas no longer waits for a click that would place its element.
void end_placement_mode();
