#pragma once

// Logs, for each formula that Constants names, the lines that give it a bound property in Formular.
class PropertyGenerator {
public:
    static void Process();
};
