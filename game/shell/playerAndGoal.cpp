/*
 * Defines the one player and goal that the header declares extern.
 */
#include "playerAndGoal.h"

Player player;
Goal goal;
