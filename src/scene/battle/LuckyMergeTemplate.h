#pragma once

#include "platform/objects/Template.h"

// A LuckyMergeItem, for a cell of the board. Each call gives the same template, so all cells share one pool.
Template LuckyMergeTemplate();
