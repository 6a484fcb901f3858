#pragma once

// Known as GoldBox::BoxType. A normal box is the pink pig and a chest the green one.
enum class GoldBoxType { Normal, Chest };
