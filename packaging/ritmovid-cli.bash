# bash completion for ritmovid-cli

_ritmovid_cli() {
  local cur prev words cword
  _init_completion || return

  local commands="check scan table place strip dict"
  if ((cword == 1)); then
    mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
    return
  fi

  case $prev in
    -j | --jobs)
      return
      ;;
    -o | --dict | --settings | --files-from)
      _filedir
      return
      ;;
    --encoding)
      mapfile -t COMPREPLY < <(compgen -W "utf-8 cp1251" -- "$cur")
      return
      ;;
    --accents)
      mapfile -t COMPREPLY < <(compgen -W "star acute" -- "$cur")
      return
      ;;
  esac

  local options
  case ${words[1]} in
    check) options="-o --settings --place --encoding --help" ;;
    scan) options="-j --jobs --place --files-from --encoding --help" ;;
    table) options="-j --jobs --place --files-from --summary --encoding --help" ;;
    place) options="-o --dict --settings --no-ask --ask --no-lexicon --accents --encoding --help" ;;
    strip) options="-o --encoding --help" ;;
    dict)
      if ((cword == 2)); then
        mapfile -t COMPREPLY < <(compgen -W "import --help" -- "$cur")
        return
      fi
      options="--dict --encoding --help"
      ;;
    *) return ;;
  esac

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
  else
    _filedir
  fi
} &&
  complete -F _ritmovid_cli ritmovid-cli
