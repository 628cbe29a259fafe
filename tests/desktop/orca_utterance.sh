#!/bin/sh
# speech-dispatcher's generic output module runs this for each utterance: FILE LANGUAGE TEXT. It appends the
# language, a tab, the text and an ASCII record separator (texts hold line breaks).
printf '%s\t%s\036' "$2" "$3" >>"$1"
