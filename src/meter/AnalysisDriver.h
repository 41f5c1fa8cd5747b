#pragma once

class CPoem;

// Runs the whole analysis of a poem read by ReadText: fits every verse line,
// finds the stanza and recognises the rhythm. The line results stay in
// m_lineResults for the caller to read and release.
void AnalysePoem(CPoem& poem);
