program Proj;

uses
  Forms,
  Unit1 in 'Unit1.pas' {Form1},
  Unit2 in 'sub\Unit2.pas';

{$R *.RES}

begin
  Application.Initialize;
  Application.Run;
end.
