; Read by the installer and the uninstaller before they replace or remove the program's files. Windows replaces no
; file of a running program, so each of them ends Tarvolen and then stops, without changing anything, while another
; program still holds a file: one version or the other, never both mixed. Tarvodesk and Tarvolink are looked at before
; Tarvolen is asked to end, so that a run cancelled because of them leaves the station on air.

; How long Tarvolen.exe is given to be free once "/Q" has returned without saying that Tarvolen goes on, in
; half-seconds. "/Q" itself waits up to a minute for Tarvolen to take the request in (a frozen Tarvolen never does), up
; to 25 s more for its answer, then up to a minute for its end; an older version's "/Q" returns at once, and its end
; takes this time.
!define TARVOLEN_PATIENCE 60

; Without "/D", an upgrade goes to the folder of the copy installed last, and the interactive installer proposes it:
; another folder would make a second station, with a settings folder of its own. That copy may have been uninstalled
; since, its data kept: a new installation in its folder finds the station again.
InstallDirRegKey HKLM "SOFTWARE\Quenrith\Tarvolen" ""

; 1 once this run has ended a running Tarvolen, which is then to be started again.
Var TarvolenArrete

!macro TARVOLEN_FUNCTIONS UN

; Sets the error flag when a running program holds the file on the stack. A missing file is held by nobody.
Function ${UN}TarvolenEssayerFichier
    Exch $R0
    Push $R1
    ClearErrors
    IfFileExists $R0 0 libre
    FileOpen $R1 $R0 a
    IfErrors tenu
    FileClose $R1
    libre:
    Pop $R1
    Pop $R0
    ClearErrors
    Return
    tenu:
    Pop $R1
    Pop $R0
    SetErrors
FunctionEnd

; Gives in $R0 the first file within the folder on the stack that a running program holds, or "" when none is held.
; The uninstaller is left out: it runs from a copy of itself, and the installer writes it last.
Function ${UN}TarvolenFichierTenu
    Exch $R1
    Push $R2
    Push $R3
    StrCpy $R0 ""
    ClearErrors
    FindFirst $R2 $R3 "$R1\*.*"
    entree:
        StrCmp $R3 "" fin
        StrCmp $R3 "." suivante
        StrCmp $R3 ".." suivante
        StrCmp "$R1\$R3" "$INSTDIR\Uninstall.exe" suivante
        IfFileExists "$R1\$R3\*.*" 0 fichier
            Push "$R1\$R3"
            Call ${UN}TarvolenFichierTenu
            StrCmp $R0 "" suivante fin
        fichier:
            Push "$R1\$R3"
            Call ${UN}TarvolenEssayerFichier
            IfErrors 0 suivante
            StrCpy $R0 "$R1\$R3"
            Goto fin
    suivante:
        FindNext $R2 $R3
        Goto entree
    fin:
    FindClose $R2
    Pop $R3
    Pop $R2
    Pop $R1
FunctionEnd

; Gives in $R3 the name of the program of a running process that has the file in $R0 among its modules, as its own
; program file or as a library, or "" when none has; and in $R4 1 when the file is that program's own.
Function ${UN}TarvolenDetenteur
    Push $R5
    Push $R6
    Push $R7
    Push $R8
    Push $R9
    Push $0
    StrCpy $R3 ""
    StrCpy $R4 0
    System::Call "kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .R5" ; TH32CS_SNAPPROCESS
    IntPtrCmp $R5 -1 fin
    ; PROCESSENTRY32W and MODULEENTRY32W, as a 64-bit program lays them out.
    System::Alloc 568
    Pop $R6
    System::Alloc 1080
    Pop $R7
    System::Call "*$R6(i 568)"
    System::Call "kernel32::Process32FirstW(p R5, p R6) i .R8"
    processus:
        IntCmp $R8 0 fini
        IntPtrOp $0 $R6 + 8 ; th32ProcessID
        System::Call "*$0(i .R9)"
        ; TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32. A process that cannot be looked into is passed over.
        System::Call "kernel32::CreateToolhelp32Snapshot(i 0x18, i R9) p .R9"
        IntPtrCmp $R9 -1 suivant
        System::Call "*$R7(i 1080)"
        System::Call "kernel32::Module32FirstW(p R9, p R7) i .R8"
        ; The first module is the program itself.
        StrCpy $R4 1
        module:
            IntCmp $R8 0 modules
            IntPtrOp $0 $R7 + 560 ; szExePath
            System::Call "*$0(&w260 .s)"
            Pop $0
            StrCmp $0 $R0 0 +4
            IntPtrOp $0 $R6 + 44 ; szExeFile
            System::Call "*$0(&w260 .R3)"
            Goto modules
            StrCpy $R4 0
            System::Call "kernel32::Module32NextW(p R9, p R7) i .R8"
            Goto module
        modules:
        System::Call "kernel32::CloseHandle(p R9)"
        StrCmp $R3 "" 0 fini
    suivant:
        System::Call "kernel32::Process32NextW(p R5, p R6) i .R8"
        Goto processus
    fini:
    StrCmp $R3 "" 0 +2
    StrCpy $R4 0
    System::Free $R7
    System::Free $R6
    System::Call "kernel32::CloseHandle(p R5)"
    fin:
    Pop $0
    Pop $R9
    Pop $R8
    Pop $R7
    Pop $R6
    Pop $R5
FunctionEnd

; Gives in $R1 the question about the file held in $R0, in the installer's language, naming the program that holds it.
Function ${UN}TarvolenQuestion
    Push $R2
    Push $R3
    Push $R4
    IntOp $R2 $LANGUAGE & 0x3FF
    StrCmp $R0 "$INSTDIR\Tarvolen.exe" 0 autre
        StrCpy $R1 "Tarvolen is still running. Close it, answering its questions if it asks any, then choose Retry. Cancel leaves Tarvolen as it was."
        IntCmp $R2 0x0C 0 +2 +2
        StrCpy $R1 "Tarvolen est toujours en cours d'exécution. Fermez-le, en répondant à ses questions s'il en pose, puis choisissez Réessayer. Annuler laisse Tarvolen tel qu'il était."
        IntCmp $R2 0x0A 0 fin fin
        StrCpy $R1 "Tarvolen sigue en ejecución. Ciérrelo, respondiendo a sus preguntas si las hace, y elija Reintentar. Cancelar deja Tarvolen como estaba."
        Goto fin
    autre:
        Call ${UN}TarvolenDetenteur
        StrCmp $R3 "" inconnu
        IntCmp $R4 1 0 bibliotheque bibliotheque
        StrCpy $R1 "$R0 is running. Close it, then choose Retry. Cancel leaves Tarvolen as it was."
        IntCmp $R2 0x0C 0 +2 +2
        StrCpy $R1 "$R0 est en cours d'exécution. Fermez-le, puis choisissez Réessayer. Annuler laisse Tarvolen tel qu'il était."
        IntCmp $R2 0x0A 0 fin fin
        StrCpy $R1 "$R0 está en ejecución. Ciérrelo y elija Reintentar. Cancelar deja Tarvolen como estaba."
        Goto fin
    bibliotheque:
        StrCpy $R1 "$R0 is in use by $R3. Close $R3, then choose Retry. Cancel leaves Tarvolen as it was."
        IntCmp $R2 0x0C 0 +2 +2
        StrCpy $R1 "$R0 est utilisé par $R3. Fermez $R3, puis choisissez Réessayer. Annuler laisse Tarvolen tel qu'il était."
        IntCmp $R2 0x0A 0 fin fin
        StrCpy $R1 "$R3 está usando $R0. Cierre $R3 y elija Reintentar. Cancelar deja Tarvolen como estaba."
        Goto fin
    inconnu:
        StrCpy $R1 "$R0 is in use by another program. Close it, then choose Retry. Cancel leaves Tarvolen as it was."
        IntCmp $R2 0x0C 0 +2 +2
        StrCpy $R1 "$R0 est utilisé par un autre programme. Fermez-le, puis choisissez Réessayer. Annuler laisse Tarvolen tel qu'il était."
        IntCmp $R2 0x0A 0 fin fin
        StrCpy $R1 "Otro programa está usando $R0. Ciérrelo y elija Reintentar. Cancelar deja Tarvolen como estaba."
    fin:
    Pop $R4
    Pop $R3
    Pop $R2
FunctionEnd

; Gives in $R0 Tarvodesk.exe or Tarvolink.exe while a running program holds it, or "" when neither is held.
Function ${UN}TarvolenAutresProgrammes
    StrCpy $R0 "$INSTDIR\Tarvodesk.exe"
    Push $R0
    Call ${UN}TarvolenEssayerFichier
    IfErrors fin
    StrCpy $R0 "$INSTDIR\Tarvolink.exe"
    Push $R0
    Call ${UN}TarvolenEssayerFichier
    IfErrors fin
    StrCpy $R0 ""
    fin:
FunctionEnd

; Ends the programs that run from $INSTDIR, or aborts while one of them still runs.
Function ${UN}TarvolenLiberer
    Push $R0
    Push $R1
    Push $R2
    quitter:
        Call ${UN}TarvolenAutresProgrammes
        StrCmp $R0 "" 0 demander
        IfFileExists "$INSTDIR\Tarvolen.exe" 0 verifier
        ; A running program holds its file.
        Push "$INSTDIR\Tarvolen.exe"
        Call ${UN}TarvolenEssayerFichier
        StrCpy $R2 0
        IfErrors 0 +2
        StrCpy $R2 1
        ; "/Q" returns once Tarvolen has ended, or refused, or had its time; it may ask about operations in progress
        ; meanwhile, and a file or folder dialog of the system holds its end up. A request that had its time is
        ; withdrawn: a run that then cancels leaves Tarvolen running.
        ExecWait '"$INSTDIR\Tarvolen.exe" /Q' $R1
        ; Non-zero: Tarvolen goes on, having refused or seen the request withdrawn, unless it ended with a code of its
        ; own (1 when plays were lost), which leaves its file free.
        IntCmp $R1 0 arrete
        Push "$INSTDIR\Tarvolen.exe"
        Call ${UN}TarvolenEssayerFichier
        IfErrors 0 arrete
        StrCpy $R0 "$INSTDIR\Tarvolen.exe"
        Goto demander
    arrete:
        StrCmp $R2 1 0 +2
        StrCpy $TarvolenArrete 1
        StrCpy $R1 0
    attendre:
        Push "$INSTDIR\Tarvolen.exe"
        Call ${UN}TarvolenEssayerFichier
        IfErrors 0 verifier
        IntOp $R1 $R1 + 1
        Sleep 500
        IntCmp $R1 ${TARVOLEN_PATIENCE} 0 attendre
        StrCpy $R0 "$INSTDIR\Tarvolen.exe"
        Goto demander
    verifier:
        ; Again, since either may have been started meanwhile; the programs first, since a library that one of them
        ; holds means little to the user.
        Call ${UN}TarvolenAutresProgrammes
        StrCmp $R0 "" 0 demander
        Push $INSTDIR
        Call ${UN}TarvolenFichierTenu
        StrCmp $R0 "" fin
    demander:
        Call ${UN}TarvolenQuestion
        ; Nothing has changed: a station that this run ended goes back on air while the question waits, unless its own
        ; file is the one held, and Retry ends it anew. An end still under way is left to finish, and the question's
        ; answer starts it again.
        StrCmp $R0 "$INSTDIR\Tarvolen.exe" +2
        Call ${UN}TarvolenRelancer
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION $R1 /SD IDCANCEL IDRETRY quitter
        Call ${UN}TarvolenRelancer
        Abort
    fin:
    Pop $R2
    Pop $R1
    Pop $R0
FunctionEnd

; Starts the Tarvolen that this run ended again, as it starts with the session: in the notification area.
Function ${UN}TarvolenRelancer
    StrCmp $TarvolenArrete 1 0 fin
    StrCpy $TarvolenArrete 0
    Exec '"$INSTDIR\Tarvolen.exe" /P'
    fin:
FunctionEnd

; Gives on the stack the file that the shortcut on the stack points to, or "" when it cannot be read.
Function ${UN}TarvolenCibleRaccourci
    Exch $R0
    Push $R1
    Push $R2
    Push $R3
    StrCpy $R3 ""
    System::Call "ole32::CoCreateInstance(g '{00021401-0000-0000-C000-000000000046}', p 0, i 1, \
        g '{000214F9-0000-0000-C000-000000000046}', *p .R1) i .R2"
    IntCmp $R2 0 0 fin fin
    ; IUnknown::QueryInterface for IPersistFile, whose Load reads the file; then IShellLinkW::GetPath.
    System::Call "$R1->0(g '{0000010b-0000-0000-C000-000000000046}', *p .R2) i .R3"
    IntCmp $R3 0 0 relacher relacher
    System::Call "$R2->5(w R0, i 0) i .R3"
    System::Call "$R2->2()"
    IntCmp $R3 0 0 vide vide
    System::Call "$R1->3(w .R3, i ${NSIS_MAX_STRLEN}, p 0, i 0) i"
    Goto relacher
    vide:
    StrCpy $R3 ""
    relacher:
    System::Call "$R1->2()"
    fin:
    StrCpy $R0 $R3
    Pop $R3
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd

!macroend

!insertmacro TARVOLEN_FUNCTIONS ""
!insertmacro TARVOLEN_FUNCTIONS "un."

; Removes the shortcuts to this Tarvolen.exe that it wrote for itself into the user's folder of the CSIDL on the stack,
; and gives on the stack 1 when it removed one, else 0. Those that lead to another copy of Tarvolen stay.
Function un.TarvolenRetirerRaccourcisDe
    Exch $R0
    Push $R1
    Push $R2
    Push $R3
    Push $R4
    StrCpy $R4 0
    System::Call "shell32::SHGetSpecialFolderPathW(p 0, w .R1, i R0, i 0) i .R2"
    StrCmp $R2 0 fin
    FindFirst $R2 $R3 "$R1\Tarvolen*.lnk"
    entree:
        StrCmp $R3 "" fini
        Push "$R1\$R3"
        Call un.TarvolenCibleRaccourci
        Pop $R0
        StrCmp $R0 "$INSTDIR\Tarvolen.exe" 0 +3
        Delete "$R1\$R3"
        StrCpy $R4 1
        FindNext $R2 $R3
        Goto entree
    fini:
    FindClose $R2
    fin:
    StrCpy $R0 $R4
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd

; The start-up shortcut is the only record of "Lancer avec Windows", and it goes with the program. The INI file stays
; with the station's data: a note there has the next start of a copy installed in the same place write the shortcut
; again. Tarvolen names its settings folder in the registry at every start.
Function un.TarvolenNoterDemarrage
    Push $R0
    Push $R1
    ClearErrors
    ReadRegStr $R0 HKLM "SOFTWARE\Quenrith\Tarvolen" $INSTDIR
    IfErrors fin
    IfFileExists "$R0\Tarvolen.ini" 0 fin
    ; Appended, so that no other line of the file is touched; a section named twice is one.
    FileOpen $R1 "$R0\Tarvolen.ini" a
    IfErrors fin
    FileSeek $R1 0 END
    FileWrite $R1 "$\r$\n[Options]$\r$\nLancer avec Windows=1$\r$\n"
    FileClose $R1
    fin:
    Pop $R1
    Pop $R0
FunctionEnd

; Tarvolen writes a shortcut to itself into the user's Start menu and into the folder started with the session.
Function un.TarvolenRetirerRaccourcis
    Push $R0
    Push 2 ; CSIDL_PROGRAMS
    Call un.TarvolenRetirerRaccourcisDe
    Pop $R0
    Push 7 ; CSIDL_STARTUP
    Call un.TarvolenRetirerRaccourcisDe
    Pop $R0
    StrCmp $R0 1 0 +2
    Call un.TarvolenNoterDemarrage
    Pop $R0
FunctionEnd

; Gives on the stack 1 when the INI file on the stack holds the uninstaller's note, else 0. The note may follow another
; [Options] section, which the system's reading of INI files would stop at.
Function TarvolenNoteDemarrage
    Exch $R0
    Push $R1
    Push $R2
    Push $R3
    Push $R4
    StrCpy $R3 0
    ClearErrors
    FileOpen $R1 $R0 r
    StrCpy $R0 0
    IfErrors fin
    ligne:
        ClearErrors
        FileRead $R1 $R2
        IfErrors ferme
    rogner:
        StrCpy $R4 $R2 1 -1
        StrCmp $R4 "$\n" couper
        StrCmp $R4 "$\r" couper
        StrCmp $R4 " " couper
        StrCpy $R4 $R2 1
        StrCmp $R4 "[" 0 cle
        StrCpy $R3 0
        StrCmp $R2 "[Options]" 0 ligne
        StrCpy $R3 1
        Goto ligne
    couper:
        StrCpy $R2 $R2 -1
        Goto rogner
    cle:
        StrCmp $R3 1 0 ligne
        StrCmp $R2 "Lancer avec Windows=1" 0 ligne
        StrCpy $R0 1
    ferme:
    FileClose $R1
    fin:
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd

; A copy removed from this folder took its start-up shortcut along, and noted it in the INI file that it left. The
; station starts with the session again from the next login on, before anyone starts it by hand; that start takes the
; note away. Another copy's shortcut keeps its name.
Function TarvolenRetablirDemarrage
    Push $R0
    Push $R1
    Push $R2
    Push $R3
    ClearErrors
    ReadRegStr $R0 HKLM "SOFTWARE\Quenrith\Tarvolen" $INSTDIR
    IfErrors fin
    Push "$R0\Tarvolen.ini"
    Call TarvolenNoteDemarrage
    Pop $R0
    StrCmp $R0 1 0 fin
    System::Call "shell32::SHGetSpecialFolderPathW(p 0, w .R1, i 7, i 0) i .R2" ; CSIDL_STARTUP
    StrCmp $R2 0 fin
    FindFirst $R2 $R3 "$R1\Tarvolen*.lnk"
    entree:
        StrCmp $R3 "" fini
        Push "$R1\$R3"
        Call TarvolenCibleRaccourci
        Pop $R0
        StrCmp $R0 "$INSTDIR\Tarvolen.exe" present
        FindNext $R2 $R3
        Goto entree
    fini:
    FindClose $R2
    StrCpy $R3 Tarvolen
    StrCpy $R2 1
    libre:
        IfFileExists "$R1\$R3.lnk" 0 ecrire
        IntOp $R2 $R2 + 1
        StrCpy $R3 "Tarvolen ($R2)"
        Goto libre
    ecrire:
    CreateShortCut "$R1\$R3.lnk" "$INSTDIR\Tarvolen.exe" /P
    Goto fin
    present:
    FindClose $R2
    fin:
    Pop $R3
    Pop $R2
    Pop $R1
    Pop $R0
FunctionEnd

; Once the files are in place.
Function TarvolenTerminer
    Call TarvolenRetablirDemarrage
    Call TarvolenRelancer
FunctionEnd

; Each copy names its settings folder in this key, under its own folder, and the installer names there the copy that it
; installed last, with its Start menu folder. The package's uninstaller removes the whole key along with the files:
; what is not this copy's is read first, and written back once the removal has succeeded. The settings folder stays,
; and so does the value that names it. When this copy was the last one installed, another one still installed takes
; its place; with none, this copy stays the one that the next installation goes to while its settings folder is there,
; so that the station comes back with its data and its start with the session.
Var TarvolenIndice
Var TarvolenNom
Var TarvolenValeur
Var TarvolenGardees
Var TarvolenDernier
Var TarvolenSuivant
Var TarvolenMenu

Function un.TarvolenGarderInscriptions
    StrCpy $TarvolenIndice 0
    StrCpy $TarvolenGardees 0
    StrCpy $TarvolenDernier ""
    StrCpy $TarvolenSuivant ""
    StrCpy $TarvolenMenu ""
    valeur:
        ClearErrors
        EnumRegValue $TarvolenNom HKLM "SOFTWARE\Quenrith\Tarvolen" $TarvolenIndice
        IfErrors fin
        IntOp $TarvolenIndice $TarvolenIndice + 1
        ReadRegStr $TarvolenValeur HKLM "SOFTWARE\Quenrith\Tarvolen" $TarvolenNom
        StrCmp $TarvolenNom "" 0 +3
        StrCpy $TarvolenDernier $TarvolenValeur
        Goto valeur
        StrCmp $TarvolenNom "Start Menu Folder" 0 +3
        StrCpy $TarvolenMenu $TarvolenValeur
        Goto valeur
        Push $TarvolenNom
        Push $TarvolenValeur
        IntOp $TarvolenGardees $TarvolenGardees + 1
        StrCmp $TarvolenNom $INSTDIR valeur
        StrCmp $TarvolenSuivant "" 0 valeur
        IfFileExists "$TarvolenNom\Uninstall.exe" 0 valeur
        StrCpy $TarvolenSuivant $TarvolenNom
        Goto valeur
    fin:
    StrCmp $TarvolenDernier $INSTDIR 0 garder
    StrCmp $TarvolenSuivant "" 0 remplacer
    ClearErrors
    ReadRegStr $TarvolenValeur HKLM "SOFTWARE\Quenrith\Tarvolen" $INSTDIR
    IfErrors remplacer
    StrCmp $TarvolenValeur "" remplacer
    IfFileExists "$TarvolenValeur\*.*" garder
    remplacer:
    StrCpy $TarvolenDernier $TarvolenSuivant
    garder:
FunctionEnd

Function un.onUninstSuccess
    valeur:
        IntCmp $TarvolenGardees 0 fin fin
        Pop $TarvolenValeur
        Pop $TarvolenNom
        WriteRegStr HKLM "SOFTWARE\Quenrith\Tarvolen" $TarvolenNom $TarvolenValeur
        IntOp $TarvolenGardees $TarvolenGardees - 1
        Goto valeur
    fin:
    StrCmp $TarvolenDernier "" +4
    WriteRegStr HKLM "SOFTWARE\Quenrith\Tarvolen" "" $TarvolenDernier
    StrCmp $TarvolenMenu "" +2
    WriteRegStr HKLM "SOFTWARE\Quenrith\Tarvolen" "Start Menu Folder" $TarvolenMenu
FunctionEnd
