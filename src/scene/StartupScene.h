#pragma once

// KeepAlive, Bootstrap and Globals. They need the executors, and nothing ahead of them may read a save file.
void BuildStartup();
